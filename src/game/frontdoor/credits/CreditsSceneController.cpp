/*
 * Fills in the credits and rolls them at an even pace, with a tween that belongs to this object so
 * that a touch or the wheel can kill it.
 */
#include "game/frontdoor/credits/CreditsSceneController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/app/StringUtils.h"

namespace game {

REGISTER_COMPONENT(CreditsSceneController)

void CreditsSceneController::OnStart()
{
    mCreditsText->SetText(StringUtils::UIStringList("CreditsText", {}, StringUtils::ENGLISH_LOCALE_IDENTIFIER_CODE));
    // The speed is a share per second, so its inverse is the duration: 1 / 0.025 gives 40 seconds.
    TweenScrollY(*mScrollRect, 0, 1 / cScrollSpeed).Delay(cScrollDelay).Ease(Ease::Linear).Target(Object());
}

void CreditsSceneController::OnPointerDownEvent()
{
    // A touch before the text has visibly moved does not stop the roll.
    const bool hasMoved = mScrollRect->mContent->AnchoredPosition().y > 1;
    if (hasMoved)
        KillTweens(Object());
}

void CreditsSceneController::OnWheel(const PointerEvent&)
{
    KillTweens(Object());
}

} // namespace game
