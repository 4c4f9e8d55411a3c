/*
 * Slides a side panel in and out and keeps its three badges current. OnStart parks the panel out
 * of view and subscribes UpdateBadges to two events, so the badges follow changes to the stored
 * preferences and the profile. Hide switches the object off only when its slide ends, so IsShowing
 * stays true until then.
 */
#include "game/frontdoor/settings/OptionsSceneController.h"

#include "engine/device/LinkOpener.h"
#include "engine/ui/UiTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;

void OpenMenu(const char* name)
{
    NavigationManager::LoadMenuOverlay(name);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OpenLink(const std::string& address)
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    LinkOpener::Get().Open(address);
}

} // namespace

REGISTER_COMPONENT(OptionsSceneController)

void OptionsSceneController::OnStart()
{
    Object().SetActive(false);
    // The hidden place is one panel width from the shown one at 0: a panel 600 wide waits at 600.
    mMoverRect->SetAnchoredX(mMoverRect->Width());
    UpdateBadges();
    CentralDispatch::OnNotificationsChanged.Add(this, &OptionsSceneController::UpdateBadges);
    GameManager::Instance()->PlayerProfileUpdated.Add(this, &OptionsSceneController::UpdateBadges);
}

bool OptionsSceneController::HasNews()
{
    const Ref<GameManager> session = GameManager::Instance();
    const auto& manifest = session->FolderContainer;
    // Null is tested first, as both questions are put to the manifest; without one there is no
    // alert.
    const bool alert = manifest && (manifest->IsInOrNearMaintenanceWindow() || manifest->IsBelowTargetAppVersion());
    return session->playerProfile.notificationIndicator > 0 || alert;
}

void OptionsSceneController::UpdateBadges()
{
    mNewsNotificationBadge->SetActive(HasNews());
    mAccountNotVerifiedBadge->SetActive(!GameManager::Instance()->playerProfile.accountVerified);
    mOtherSettingsBadge->SetActive(!PrefManager::GetBool(PrefManager::pref_seenGameTips));
}

void OptionsSceneController::Show()
{
    Object().SetActive(true);
    // A slide out that is still running would pull against this one and switch the object off at
    // its end.
    KillTweens(mMoverRect->Object());
    TweenAnchoredX(*mMoverRect, 0, kSlideSeconds);
}

void OptionsSceneController::Hide()
{
    // Stops an unfinished slide in, so that two tweens don't move the same position.
    KillTweens(mMoverRect->Object());
    // Switching the object off any earlier would hide the slide.
    TweenAnchoredX(*mMoverRect, mMoverRect->Width(), kSlideSeconds).OnComplete(this, [this] {
        Object().SetActive(false);
    });
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OptionsSceneController::OnButtonLeaderboards()
{
    OpenMenu("Leaderboards");
}

void OptionsSceneController::OnButtonNews()
{
    OpenMenu("Mailbox");
}

void OptionsSceneController::OnButtonAccount()
{
    OpenMenu("Account");
}

void OptionsSceneController::OnButtonOtherSettings()
{
    OpenMenu("OtherSettings");
}

void OptionsSceneController::OnButtonOtherDiscord()
{
    OpenLink(GameManager::Instance()->serverConfigCache.GetDiscordLink());
}

void OptionsSceneController::OnButtonOtherReddit()
{
    OpenLink(GameManager::Instance()->serverConfigCache.GetRedditLink());
}

} // namespace game
