#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    /// `mOnClick.Clear()` removes the handlers that code added, and keeps those of content.
    SceneEvent<> mOnClick;

    /// Clicks it from code, if it is active and interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
};
BOOST_DESCRIBE_STRUCT(Button, (Control), (mOnClick, Click))

} // namespace engine
