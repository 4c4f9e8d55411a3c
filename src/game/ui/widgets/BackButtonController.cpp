/*
 * Animates the back buttons into view and handles their press. Show flattens them, waits,
 * stretches them past full height and settles them, 1.6 seconds in all.
 */
#include "game/ui/widgets/BackButtonController.h"

#include "engine/animation/ObjectTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(BackButtonController)
REGISTER_COMPONENT(BackButtonScript)

void BackButtonController::Show()
{
    // Height is set outright, not read, so a Show that interrupts another still ends at 1.
    const auto withHeight = [scale = buttons->LocalScale()](float height) { return Vec3(scale.x, height, scale.z); };
    KillTweens(this);
    buttons->SetLocalScale(withHeight(0));
    Object().SetActive(true);
    TweenChain(*this)
        .AppendInterval(1.25f)
        .Append(TweenScale(*buttons, withHeight(1.2f), 0.2f))
        .Append(TweenScale(*buttons, withHeight(1), 0.15f));
}

void BackButtonScript::handleBackButtonPush()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // Any listener replaces the usual step back through navigation.
    if (CentralDispatch::OnBackButtonClicked.Count() > 0)
        CentralDispatch::OnBackButtonClicked.Raise();
    else
        NavigationManager::GoBack();
}

} // namespace game
