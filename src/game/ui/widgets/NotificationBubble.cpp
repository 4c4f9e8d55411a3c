/*
 * Shows a count as a small bubble.
 */
#include "game/ui/widgets/NotificationBubble.h"

namespace game {

REGISTER_COMPONENT(NotificationBubble)

void NotificationBubble::Show(int amount)
{
    bg->Object().SetActive(amount != 0);
    // A negative amount shows the background but leaves the number as it was.
    if (amount >= 0)
        amountText->Object().SetActive(amount > 0);
    if (amount > 0)
        amountText->SetText(amount == 1 ? "!" : std::to_string(amount));
}

} // namespace game
