/*
 * Turns a pointer click, or a call from code, into one event, raised only while the button is
 * active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button)

void Button::Click()
{
    if (IsActiveAndEnabled() && IsInteractable())
        mOnClick.Raise();
}

void Button::Affect(WidgetState& state)
{
    if (!mBackdrop)
        Control::Affect(state);
}

void Button::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // Kept until the click, so that a press begun on a descendant cannot count as a backdrop's
    // click.
    mPressedDirectly = event.hit == &Object();
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (!mBackdrop || (mPressedDirectly && event.hit == &Object()))
        Click();
}

} // namespace engine
