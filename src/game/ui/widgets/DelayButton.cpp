/*
 * Holds a click back for a set time, then passes it to the base button.
 */
#include "game/ui/widgets/DelayButton.h"

namespace game {
namespace {

constexpr double kRestSeconds = 1;

} // namespace

REGISTER_COMPONENT(DelayButton)

void DelayButton::OnPointerClick(const PointerEvent& event)
{
    if (alreadyClicked)
        return;
    if (!addDelay)
        return Button::OnPointerClick(event);
    // Copied, because the base handler runs after this call has returned.
    mEventData = event;
    alreadyClicked = true;
    CallAfter(delayAmount, &DelayButton::DelayedClick);
}

void DelayButton::DelayedClick()
{
    // With a delay of 0.5, clicks are refused for 1.5 seconds in all.
    CallAfter(kRestSeconds, &DelayButton::ResetClickability);
    Button::OnPointerClick(mEventData);
}

} // namespace game
