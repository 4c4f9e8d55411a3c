/*
 * Fills the settings dialog from stored preferences and applies most switches as soon as they are
 * flipped. Notifications differ: their switch edits a local copy, and `Close` sends that copy to
 * the server if it differs from the one in force. During a match the dialog can also offer a
 * forfeit, and a debug page can take the place of the normal one.
 */
#include "game/frontdoor/settings/GameSettingsSceneController.h"

#include "engine/device/Haptics.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/app/display/QualityManager.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/frontdoor/settings/NodeFlag.h"
#include "game/match/PlayManager.h"
#include "game/match/hud/InGameUI.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

using QualityType = BFM_Enums::QualityType;

/// A player who has left this many matches early must finish one before forfeiting again.
constexpr int kForfeitLimit = 2;

// Searches inactive objects too, so a hidden HUD is still found. The result is null when there is
// none.
Ref<InGameUI> FindHud()
{
    return World::Current().FindComponent<InGameUI>(Search::IncludeInactive);
}

} // namespace

REGISTER_COMPONENT(GameSettingsSceneController)

void GameSettingsSceneController::Init()
{
    ShowSwitches();
    mDimPlane->SetEnabled(NodeFlag(NodeKey::GameSettingDimPlane, true));
    // Hidden first, so the button stays away unless the node allows debugging.
    mEnableDebugButton->SetActive(false);
    if (NodeFlag(NodeKey::GameSettingAllowDebug, false))
        RefreshDebugControls();
    if (NavigationManager::HasNodeDataSpecificKey(NodeKey::ForfeitButton))
        OfferForfeit();
    SettingsDialog::Init();
}

void GameSettingsSceneController::ShowSwitches()
{
    mQualityToggle->SetOnSilently(QualityManager::GetQuality() == QualityType::High);
    // The preference stores muting, so the switch shows its opposite; the sound effects work the
    // same way.
    mMusicToggle->SetOnSilently(!PrefManager::GetBool(PrefManager::pref_muteMusic));
    mSfxToggle->SetOnSilently(!PrefManager::GetBool(PrefManager::pref_muteSoundEffects));
    mVibrationToggle->SetOnSilently(PrefManager::GetBool(PrefManager::pref_deviceVibrations, true));
    // The switch runs opposite to its preference: it is on when `pref_emotesEnabled` is false.
    // `OnToggleEmotes` writes it with the same inversion, so the two must change together.
    mEmotesToggle->SetOnSilently(!PrefManager::GetBool(PrefManager::pref_emotesEnabled, true));

    // Without a manager the local copy keeps its present value, and `Close` then skips the server.
    if (const Ref<OSNotificationManager> notifications = OSNotificationManager::Instance())
        mLocalNotificationSubscriptions = notifications->GetNotificationSubscriptions();
    mNotificationsToggle->SetOnSilently(mLocalNotificationSubscriptions.allOn);
}

// The notifications switch gives way to the forfeit button. The local copy then stays as it was
// loaded, so closing has no change of it to send.
void GameSettingsSceneController::OfferForfeit()
{
    mNotificationsToggle->Object().SetActive(false);
    mForfeitButton->Object().Parent()->SetActive(true);
    // With a limit of 2, a count of 0 or 1 leaves the button usable, and 2 disables it.
    mForfeitButton->SetInteractable(PrefManager::GetInt(PrefManager::kRecentForfeitKey) < kForfeitLimit);
}

void GameSettingsSceneController::OnToggleHighQuality(bool aEnable)
{
    QualityManager::SetQuality(aEnable ? QualityType::High : QualityType::Low);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Stores the setting as well as applying it, since `ShowSwitches` reads the preference and not the
// sound system.
void GameSettingsSceneController::OnToggleMusic(bool aEnable)
{
    PrefManager::SetBool(PrefManager::pref_muteMusic, !aEnable);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    SoundManager::SetMusicMuted(!aEnable);
}

void GameSettingsSceneController::OnToggleSFX(bool aEnable)
{
    PrefManager::SetBool(PrefManager::pref_muteSoundEffects, !aEnable);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    SoundManager::SetMixerMuted(!aEnable);
}

void GameSettingsSceneController::OnToggleVibration(bool aEnable)
{
    PrefManager::SetBool(PrefManager::pref_deviceVibrations, aEnable);
    Haptics::Get().SetEnabled(aEnable);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void GameSettingsSceneController::OnToggleEmotes(bool aEnable)
{
    PrefManager::SetBool(PrefManager::pref_emotesEnabled, !aEnable);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Changes the local copy and nothing else, so flipping the switch on and back off costs no
// request.
void GameSettingsSceneController::OnToggleNotifications(bool aEnable)
{
    mLocalNotificationSubscriptions.allOn = aEnable;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Runs twice when there is a change. The first pass sends the request and leaves the dialog open;
// after the answer, `OnSubscriptionsUpdated` saves the new values and calls this again, and the
// comparison now matches, so the dialog closes. A retry also starts here, and compares afresh.
void GameSettingsSceneController::Close()
{
    const Ref<OSNotificationManager> notifications = OSNotificationManager::Instance();
    if (!notifications || notifications->CompareNotificationSubscriptions(mLocalNotificationSubscriptions))
        return SettingsDialog::Close();
    ServerCall{.retry = {this, &GameSettingsSceneController::Close}, .popup = {.playSound = false}}.Send(
        &RestLibrary::UpdateNotificationSubscriptions, {this, &GameSettingsSceneController::OnSubscriptionsUpdated},
        MakePushNotificationRequest(OSNotificationManager::SavedPushToken(), SelectedLocaleCode(),
                                    mLocalNotificationSubscriptions));
}

void GameSettingsSceneController::OnSubscriptionsUpdated()
{
    // Must come before `Close`, which would otherwise still find a difference and send the same
    // request again.
    OSNotificationManager::Instance()->SaveNotificationSubscriptions(mLocalNotificationSubscriptions);
    Close();
}

void GameSettingsSceneController::OnForfeitButton()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // Only "yes" has a callback; "no" leaves the match going.
    ModalManager::showYesNo(StringUtils::UIString("Forfeit"), StringUtils::UIString("ForfeitBody"), nullptr,
                            {this, &GameSettingsSceneController::ForfeitGame}, {});
}

void GameSettingsSceneController::ForfeitGame()
{
    ZRNetworkSceneManager::EndSession();
    EndServerWait();
    // The player may leave when no `PlayManager` exists, so the game state is updated only if
    // there is one.
    if (PlayManager::Instance)
        PlayManager::Instance->UpdateInProgressGameState();
    // Raises the count that `OfferForfeit` checks: a second forfeit takes it from 1 to 2, and the
    // button is disabled the next time it is offered.
    PrefManager::SetInt(PrefManager::kRecentForfeitKey, PrefManager::GetInt(PrefManager::kRecentForfeitKey) + 1);
    NavigationManager::LoadNavigationNode(NavigationManager::mainMenuNode);
}

void GameSettingsSceneController::OnForfeitInfo()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Forfeit"), StringUtils::UIString("ForfeitInfoBody"));
}

void GameSettingsSceneController::OnButtonToggleDebugPage()
{
    // The normal page's visibility serves as the state: if it is showing, this press opens the
    // debug page, otherwise it goes back.
    const bool showDebug = mNormalPage->IsActive();
    mNormalPage->SetActive(!showDebug);
    mInGameDebugPage->SetActive(showDebug);
    if (!showDebug)
        return;
    // The tools can also be unlocked outside a match, where these switches have nothing to act on.
    const Ref<InGameUI> hud = FindHud();
    mDebugToggleBots->SetInteractable(bool(BotGPT::Instance));
    // The switch means "bots act", the opposite of `BlockAIActions`. Testing the instance first
    // avoids reading through null and shows the switch as off.
    mDebugToggleBots->SetOnSilently(BotGPT::Instance && !BotGPT::Instance->BlockAIActions);
    mDebugToggleTimer->SetInteractable(bool(PlayManager::Instance));
    mDebugToggleTimer->SetOnSilently(PlayManager::Instance && PlayManager::Instance->DebugGetTimerEnabled());
    mDebugToggleDamage->SetInteractable(bool(hud));
    mDebugToggleDamage->SetOnSilently(hud && hud->DebugGetDamageDisplayEnabled());
}

// Needs a live `BotGPT::Instance`. The debug page enables this switch only if one existed when the
// page was opened; the timer and damage switches depend on their own objects in the same way.
void GameSettingsSceneController::OnToggleDebugBots(bool aEnable)
{
    BotGPT::Instance->BlockAIActions = !aEnable;
}

void GameSettingsSceneController::OnToggleDebugTimer(bool aEnable)
{
    PlayManager::Instance->DebugEnableTimer(aEnable);
}

void GameSettingsSceneController::OnToggleDamageDisplay(bool aEnable)
{
    FindHud()->DebugEnableDamageDisplay(aEnable);
}

// Leaves the match without confirmation and, unlike `ForfeitGame`, does not add to the forfeit
// count or update the game in progress.
void GameSettingsSceneController::OnButtonDebugQuit()
{
    ZRNetworkSceneManager::EndSession();
    NavigationManager::LoadNavigationNode(NavigationManager::mainMenuNode);
}

} // namespace game
