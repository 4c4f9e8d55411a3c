/*
 * Runs the home panel: it subscribes to profile, notification, language and menu events while
 * enabled, and redraws itself from the session's profile through RefreshDisplay. On start it may
 * first measure the device's quality, then settles what is left of an online lobby and signs in
 * ahead of the first match. The buttons open other panels through an event, overlays through the
 * NavigationManager, and side panels directly. Since one dialog is to stand open at a time, the
 * side panels' buttons first call CloseDialogsExcept.
 */
#include "game/frontdoor/home/MainMenuSceneController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Localization.h"
#include "engine/device/DeviceSheet.h"
#include "engine/ui/Text.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/app/display/QualityManager.h"
#include "game/frontdoor/home/NicknameDialog.h"
#include "game/frontdoor/menu/MenuSceneController.h"
#include "game/frontdoor/settings/OptionsSceneController.h"
#include "game/online/session/LobbyManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/player/PlayerProfile.h"
#include "game/social/challenges/ChallengesSceneController.h"
#include "game/social/friends/FriendsSceneController.h"
#include "game/social/missions/MissionsSceneController.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/menus/ModalMenuNavData.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/NotificationBubble.h"
#include "game/ui/widgets/UITouchHand.h"

namespace game {
namespace {

constexpr const char* kMatchmakingPanel = "Matchmaking";
constexpr std::int64_t kStarsWorthABadge = 20;
constexpr std::size_t kBannerIdStart = 6;
constexpr std::size_t kBannerIdLength = 4;

// The request goes out as an event, which this panel hears as well: OnMenuButtonClicked then
// decides whether the panel is on its way out.
void OpenPanel(std::string name)
{
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, std::move(name)});
}

void OpenPanelWith(std::string name, const char* nodeKey)
{
    if (NavigationManager::IsInTransition(false))
        return;
    // The key is set before the panel is asked for, so that it is there when the panel opens. A
    // press during a transition returns earlier and leaves no key behind.
    NavigationManager::SetNodeDataSpecificKey(nodeKey, true);
    OpenPanel(std::move(name));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SlideLobbyBackdropOn()
{
    if (const Ref<SceneObject> backdrop = World::Current().Find("SeparateCameraBG")) {
        backdrop->Child(0).SetActive(true);
        backdrop->GetComponentInChildren<MenuPanelAnimationController>()->SlideOnRight();
    }
}

/// Friends who have just played go back to their lobby. For anyone else, what is left of a match ends here.
void ResumeOrLeaveLobby()
{
    // The lobby is shut down and the loading screen hidden only if the key is absent. A key that
    // is present but unreadable is logged, and one that reads true leads on to matchmaking.
    if (!NavigationManager::HasNodeDataSpecificKey(NodeKey::ReconnectWithLobby)) {
        if (const Ref<LobbyManager> lobby = LobbyManager::Instance())
            lobby->ShutdownLobby(false);
        LoadingScreenManager::Hide();
    } else if (const auto reconnect = NavigationManager::GetNodeValue<bool>(NodeKey::ReconnectWithLobby); !reconnect) {
        BF_Logger::LogError("MainMenuSceneController:Start| ReconnectWithLobby cannot be read");
    } else if (*reconnect) {
        NavigationManager::EndTransition();
        OpenPanel(kMatchmakingPanel);
        SlideLobbyBackdropOn();
    }
}

/// Saves the first match a wait. Matchmaking tries again, and tells the player if that fails too.
Task<> SignInAhead()
{
    // OnStart does not await this task, so a failure has to be dealt with here, where it becomes a
    // warning.
    try {
        co_await ZRNetworkSceneManager::Authenticate();
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("MainMenuSceneController:Start| The online sign-in failed: {}", error.what());
    }
}

} // namespace

REGISTER_COMPONENT(MainMenuSceneController)

void MainMenuSceneController::OnEnable()
{
    // OnDisable takes back each of the subscriptions made here. A new one needs its counterpart
    // there, or the event would go on calling a disabled panel.
    CentralDispatch::OnNotificationsChanged.Add(this, &MainMenuSceneController::UpdateNotificationBadges);
    CentralDispatch::OnMenuButtonClicked.Add(this, &MainMenuSceneController::OnMenuButtonClicked);
    CentralDispatch::OnModalMenuButtonClicked.Add(this, &MainMenuSceneController::OnModalMenuOpening);
    GameManager::Instance()->PlayerProfileUpdated.Add(this, &MainMenuSceneController::RefreshDisplay);
    World::Current().Get<Localization>().OnLocaleChanged.Add(this, [this](const Locale&) { RefreshDisplay(); });
    CentralDispatch::OnEnableMenu3DBG.Raise(true, false);
}

void MainMenuSceneController::OnDisable()
{
    CentralDispatch::OnNotificationsChanged.RemoveAll(this);
    CentralDispatch::OnMenuButtonClicked.RemoveAll(this);
    CentralDispatch::OnModalMenuButtonClicked.RemoveAll(this);
    // The session may already be gone when the panel is disabled, so it is checked here, though
    // OnEnable relies on it.
    if (const Ref<GameManager> session = GameManager::Instance())
        session->PlayerProfileUpdated.RemoveAll(this);
    World::Current().Get<Localization>().OnLocaleChanged.RemoveAll(this);
    CentralDispatch::OnEnableMenu3DBG.Raise(false, false);
}

void MainMenuSceneController::OnStart()
{
    // Without a default quality the rest of the start is put off: MeasureQualityAndStart calls
    // OnStart again when it is done, and the steps below run only then.
    if (!QualityManager::HasDefaultDeviceQuality()) {
        StartSequence(MeasureQualityAndStart());
        return;
    }
    NavigationManager::ClearSceneStack();
    ResumeOrLeaveLobby();
    SignInAhead();
    RefreshDisplay();
    // HandleAdResult needs this parent to put the plush back after an ad, so it is noted while the
    // plush is still in its place.
    mPlayerParent = mPlayer->mPlayer->Object().Parent();
    // Music that already plays, for instance on a return from another panel, is left to run on
    // instead of starting over.
    if (!SoundManager::IsSongPlaying("PlaylistController", songs::music_menu))
        SoundManager::FireCustomEvent(audioEvents::music_bg_start);
}

Sequence MainMenuSceneController::MeasureQualityAndStart()
{
    mGettingFPSBlocker->SetActive(true);
    CentralDispatch::OnProgressNeeded.Raise(nullptr);
    // The first RefreshDisplay comes only after the measurement, so the player's looks are set
    // here for the time until then.
    ShowPlayer();
    co_await QualityManager::WaitToGetDefaultDeviceQuality();
    // The blocker must be off before OnStart runs, since AskForANewName holds its question back
    // while it is active.
    mGettingFPSBlocker->SetActive(false);
    CentralDispatch::OnProgressDone.Raise();
    // OnStart passes its first check now that a default exists. Were there still none, the
    // measurement would begin again.
    OnStart();
}

void MainMenuSceneController::RefreshDisplay()
{
    const GameManager& session = *GameManager::Instance();
    AskForANewName();
    // The exchange clears the flag as it reads it, so the entrance plays for one refresh, and
    // later ones, such as after a profile update, get false.
    mPlayer->mDoPortalEnterAnimation = std::exchange(mPlayPlayerEnterAnimation, false);
    if (mPlayer->mDoPortalEnterAnimation)
        SoundManager::FireCustomEvent(audioEvents::player_spawn_menu);
    ShowPlayer();
    UpdateIdle();
    UpdateNotificationBadges();
    // The list may not have been loaded yet, in which case the bubble stays as it is. A negative
    // count is shown as 0.
    if (session.challengeList)
        challengesNotificationBubble->Show(std::max(session.challengeList->pendingComplete, 0));
    mSeasonText->SetText(StringUtils::UIString("GameName"));
}

void MainMenuSceneController::AskForANewName()
{
    // A popup would end the measurement's input lock, so the question waits for the refresh that follows it.
    if (mGettingFPSBlocker->IsActive() || !PrefManager::GetBool(PrefManager::pref_newAccountNameChange) ||
        GameManager::Instance()->playerProfile.nicknameStatus != BFM_Enums::NicknameStatus::PLAYER_CHANGE_FOR_FREE)
        return;
    // The phone's own question, such as whether to allow notifications, is answered first: one dialog at a time.
    if (DeviceSheet::IsAnyShown()) {
        // Several refreshes can arrive while the phone's sheet is up, and one waiting sequence is
        // enough for them all.
        if (!mNameQuestion.IsRunning())
            mNameQuestion = StartSequence(AskForANewNameAfterTheSheet());
        return;
    }
    OnButtonChangeName();
    // Clearing the preference is what makes this a single question: the next refresh finds it
    // false and returns early.
    PrefManager::SetBool(PrefManager::pref_newAccountNameChange, false);
}

Sequence MainMenuSceneController::AskForANewNameAfterTheSheet()
{
    co_await Until([] { return !DeviceSheet::IsAnyShown(); });
    // All the conditions are checked again, since the profile may have changed during the wait.
    AskForANewName();
}

void MainMenuSceneController::ShowPlayer()
{
    mPlayer->SetAll(ToPlayerNetworkInfo(GameManager::Instance()->playerProfile));
    const std::string id = AuthManager::currentPlayerAuth().PublicPlayerId();
    // The banner id is the four characters from index 6: "ABCDEFGHIJKL" gives "GHIJ". An id of
    // five characters starts at 5 instead and gives an empty string, where substr(6) would throw.
    mPlayer->SetBannerID(id.substr(std::min(kBannerIdStart, id.size()), kBannerIdLength));
}

void MainMenuSceneController::UpdateNotificationBadges()
{
    const PlayerResponse& profile = GameManager::Instance()->playerProfile;
    // One reason is enough to light the badge: news in the options, an account not yet verified,
    // or game tips not yet seen.
    mOptionsNotification->SetActive(OptionsSceneController::HasNews() || !profile.accountVerified ||
                                    !PrefManager::GetBool(PrefManager::pref_seenGameTips));
    // 20 stars light this badge, and 19 do not.
    mSeasonPassNotification->SetActive(profile.stars >= kStarsWorthABadge);
}

// Sets the flag that makes OnButtonLoadMenu and OnButtonSideMenu ignore further presses once
// another panel is coming.
void MainMenuSceneController::OnMenuButtonClicked(const NavigationNode& node)
{
    // The shell has heard it first. Had it refused, this panel would stay with its buttons dead.
    if (node.screenType == NavigationNodeType::Scene || node == NavigationManager::getCurrentLocation())
        mLoadingMenu = true;
}

void MainMenuSceneController::OnModalMenuOpening(const NavigationNode&)
{
    // A menu opened from the side tab or over the drop-down would leave them standing beside it. The tab comes back
    // once the menus are closed, as the player left it. A side panel stays, since the menus that it opens cover it.
    if (mOptionsSideTab->IsShowing() && !mTabReturn.IsRunning()) {
        // The tab is switched off outright rather than through Hide. While the sequence that
        // brings it back is running, further menus opened on top do not start a second one.
        mOptionsSideTab->Object().SetActive(false);
        mTabReturn = StartSequence(ReturnToTheSideTab());
    }
    if (const auto missions = Object().GetComponentInChildren<MissionsSceneController>();
        missions && missions->IsShowing())
        missions->Show(false, true, false);
}

Sequence MainMenuSceneController::ReturnToTheSideTab()
{
    // The event comes as the menu is opening, when the stack may not count it yet. Without this
    // frame the wait below could find 0 menus and end at once.
    co_await NextFrame();
    // It slides back in as the last menu shrinks away.
    co_await Until([] {
        // Two stacked menus keep the wait going, and so does a single one that stays open. No
        // manager counts as no menus.
        const Ref<ModalMenuManager> menus = ModalMenuManager::Instance();
        const int count = menus ? menus->GetMenuStackCount() : 0;
        return count == 0 || (count == 1 && menus->GetCurrentMenuController()->IsClosing());
    });
    mOptionsSideTab->Show();
}

// Passing nullptr closes them all, as the side menu and the idle income do. Otherwise the caller
// passes its own panel, which is then left alone.
void MainMenuSceneController::CloseDialogsExcept(const Component* opening)
{
    if (opening != mOptionsSideTab.Get() && mOptionsSideTab->IsShowing())
        mOptionsSideTab->Hide();
    if (opening != mFriendsPopup.Get() && mFriendsPopup->IsShowing())
        mFriendsPopup->Hide();
    if (opening != mChallengesPopup.Get() && mChallengesPopup->IsShowing())
        mChallengesPopup->Hide();
    // The missions drop-down is looked up among the children each time and may not be there,
    // unlike the panels held in fields.
    const auto missions = Object().GetComponentInChildren<MissionsSceneController>();
    if (missions && opening != missions.Get() && missions->IsShowing())
        missions->Show(false, true, false);
}

bool MainMenuSceneController::IsCelebratingMissions() const
{
    const auto missions = Object().GetComponentInChildren<MissionsSceneController>();
    return missions && missions->IsClaiming();
}

void MainMenuSceneController::OnButtonLoadMenu(std::string aMenuName)
{
    if (mLoadingMenu || NavigationManager::IsInTransition(false))
        return;
    // The name is copied rather than moved, because the comparison below still needs it.
    OpenPanel(aMenuName);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    if (aMenuName == kMatchmakingPanel)
        SlideLobbyBackdropOn();
}

void MainMenuSceneController::OnButtonLoadModalMenu(std::string aModalName)
{
    if (NavigationManager::IsInTransition(false))
        return;
    const ModalMenuNavData makeWay{.mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_N_TOPBAR};
    NavigationManager::LoadMenuOverlay(std::move(aModalName), false, NodeData{{NodeKey::ModalMenuNavData, makeWay}});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MainMenuSceneController::OnButtonLoadResources()
{
    OpenPanelWith("Store", NodeKey::StoreFirstTabResources);
}

void MainMenuSceneController::OnButtonBuyStars()
{
    OpenPanelWith("SeasonPass", NodeKey::SeasonPassBuyStars);
}

void MainMenuSceneController::OnButtonSideMenu()
{
    const Ref<MenuSceneController> shell = World::Current().FindComponent<MenuSceneController>();
    // The side menu belongs to the menu scene, so without that scene's controller the press does
    // nothing.
    if (mLoadingMenu || !shell || shell->IsSideMenuShown() || NavigationManager::IsInTransition())
        return;
    // The dialogs close only after the checks have passed, so a refused press leaves the screen as
    // it was.
    CloseDialogsExcept(nullptr);
    // The side menu ends the transition once it is out.
    shell->CentralDispatch_OnLeftMenuRequested();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MainMenuSceneController::OnButtonOptions()
{
    CloseDialogsExcept(mOptionsSideTab.Get());
    mOptionsSideTab->Show();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MainMenuSceneController::OnButtonChallenges()
{
    // With this area off, a drag over the challenges cannot turn the plush.
    playerRotator->SetActive(false);
    CloseDialogsExcept(mChallengesPopup.Get());
    mChallengesPopup->Show();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MainMenuSceneController::OnButtonFriends()
{
    CloseDialogsExcept(mFriendsPopup.Get());
    // The panel plays the button's sound as it opens.
    mFriendsPopup->Show();
}

void MainMenuSceneController::OnButtonLeaderboard()
{
    NavigationManager::LoadMenuOverlay("Leaderboards");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MainMenuSceneController::OnButtonChangeName()
{
    mNicknameDialog->Open();
}

// One press closes at most one dialog, in the order below: with the side tab and the ad question
// both open, the first press hides the tab and the second the question. False tells the caller
// that nothing here used the press.
bool MainMenuSceneController::handleBackButton()
{
    if (mOptionsSideTab->IsShowing())
        mOptionsSideTab->Hide();
    else if (mFriendsPopup->IsShowing())
        mFriendsPopup->Hide();
    else if (mChallengesPopup->IsShowing())
        mChallengesPopup->Hide();
    else if (mWatchAdToCollectPanel->IsActive())
        mWatchAdToCollectPanel->SetActive(false);
    else
        return false;
    return true;
}

} // namespace game
