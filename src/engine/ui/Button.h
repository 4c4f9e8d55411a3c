#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    /// `mOnClick.Clear()` removes the handlers that code added, and keeps those of content.
    SceneEvent<> mOnClick;
    /// For the dimmed area around a dialog: it shows no feedback, and a tap on one of its descendants is no click.
    bool mBackdrop = false;

    /// Clicks it from code, if it is active and interactable.
    void Click();

    void Affect(WidgetState& state) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool mPressedDirectly = false;
};
BOOST_DESCRIBE_STRUCT(Button, (Control), (mOnClick, mBackdrop, Click))

} // namespace engine
