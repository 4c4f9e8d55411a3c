#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Something to operate. Its whole rectangle catches the pointer. It turns grey when it is not interactable; when the
/// component is disabled it ignores the pointer and keeps its colours.
class Control : public Widget, public PressHandler, public HoverHandler {
public:
    bool mInteractable = true;
    /// Off for something that should not light up, sink or turn grey.
    bool mFeedback = true;

    /// Also false inside a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    bool IsPressed() const { return mHeld && mHovered; }

    void Affect(WidgetState& state) override;
    /// An image on the same object that is told to let the pointer through does so for the control too.
    bool CatchesPointer() const override;

    void OnPointerDown(const PointerEvent&) override { mHeld = true; }
    void OnPointerUp(const PointerEvent&) override { mHeld = false; }
    void OnPointerEnter(const PointerEvent&) override { mHovered = true; }
    void OnPointerExit(const PointerEvent&) override { mHovered = false; }

protected:
    void OnDisable() override;
    virtual bool SinksWhenPressed() const { return true; }

private:
    bool mHeld = false;
    bool mHovered = false;
};
BOOST_DESCRIBE_STRUCT(Control, (Widget), (mInteractable, mFeedback))

} // namespace engine
