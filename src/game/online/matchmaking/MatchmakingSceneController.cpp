/*
 * Runs the matchmaking panel: it builds the seats, follows the list of players and turns button
 * presses into ways of playing. OnStart prepares the slots and the session, shows the choices and
 * then acts on data handed over by navigation. OnSpawn draws what is known already and listens for
 * changes, which OnDespawn undoes. Seat numbers start at one and lead to their widgets through
 * Slot. CloseLobby sets mClosed, which keeps waiting work from going on with a panel that has been
 * left.
 */
#include "game/online/matchmaking/MatchmakingSceneController.h"

#include "engine/ui/Canvas.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/matchmaking/MatchmakingPlayerListItem.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/social/friends/FriendsSceneController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kLongestJoinCode = 10;
constexpr double kCopiedSeconds = 3;

void ShowInfo(const char* key)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString(key));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

/// A value of another type is logged.
template <class T>
std::optional<T> HandedOver(const char* key)
{
    // No data at all is the ordinary case, and passes in silence.
    std::optional<T> value = NavigationManager::GetNodeValue<T>(key);
    if (!value && NavigationManager::HasNodeDataSpecificKey(key))
        Log::Warning("Matchmaking: {} cannot be read", key);
    return value;
}

} // namespace

REGISTER_COMPONENT(MatchmakingSceneController)

void MatchmakingSceneController::OnStart()
{
    // The slots come first, because ShowChoices and later seat changes walk through them.
    for (std::uint8_t number = 1; number <= kSeatCount; ++number) {
        const Ref<SceneObject> slot = Instantiate(mSlotTemplate.Get(), mPlayerListParent.Get());
        mPlayerListItems.push_back(slot->GetComponent<MatchmakingPlayerListItem>());
        mPlayerListItems.back()->Init(number);
    }
    ZRNetworkSceneManager::StartSession();
    // The lobby service may accept a player whom the host then turns away; that shows up here as a
    // disconnect.
    NetworkManager::Instance()->OnClientDisconnected.Add(this, [this](ClientId) { OnClientDisconnectCallback(); });
    StatsController::StartGame();
    ShowChoices();
    // Comes last, since it may start PlayMultiplayer, which hides the choices again.
    FollowNodeData();
}

/// Also empties the lobby screen, so that the next try does not begin with the last one's code and players.
void MatchmakingSceneController::ShowChoices()
{
    mPlaySelectScreen->SetActive(true);
    for (const Ref<SceneObject>& section : {mSearchingScreen, mFriendOnlyOptions, mPlayerReadyButton, mEmoteButton,
                                            mAllFriendsReadyTimerSection, mGameStartTimerSection})
        section->SetActive(false);
    mStatusText->SetText(StringUtils::UIString("LoadingBar"));
    for (const Ref<MatchmakingPlayerListItem>& slot : mPlayerListItems) {
        slot->Hide();
        slot->EnableReadySections(false);
        slot->ShowPedestalEffects(false);
    }
    SetThisPlayerReady(false);
}

void MatchmakingSceneController::FollowNodeData()
{
    if (HandedOver<bool>(NodeKey::ReconnectWithLobby).value_or(false))
        PlayMultiplayer(PlayType::ResetAfterGame);
    if (const auto code = HandedOver<std::string>(NodeKey::InviteJoinCode)) {
        // Used up before joining, so that coming back to this panel does not join a second time.
        NavigationManager::RemoveNodeDataSpecificKey(NodeKey::InviteJoinCode);
        JoinWithCode(*code);
    }
}

void MatchmakingSceneController::OnEnable()
{
    // Taken back in OnDisable, so the panel follows the seats only while it is enabled.
    CentralDispatch::OnNetworkPlayerListChange.Add(this, &MatchmakingSceneController::OnPlayerListChange);
}

void MatchmakingSceneController::OnDisable()
{
    CentralDispatch::OnNetworkPlayerListChange.RemoveAll(this);
}

// Draws the players and marks that are there already before listening for changes, so that older
// marks make no ready sound. Two flags are cleared because the last lobby may have left them set.
void MatchmakingSceneController::OnSpawn()
{
    mWasSpawned = true;
    mReadyUpOver = false;
    mMatchStarting = false;
    Object().SetLocalScale(Vec3(1));
    for (const NetworkPlayerInfo& player : ZRNetworkSceneManager::Instance()->mPlayerInfos)
        ShowPlayerListItem(player);
    UpdatePlayersReady();
    mPlayersReady.OnChange.Add(this, &MatchmakingSceneController::OnReadyListChange);
    mGameStartTimer.OnChange.Add(this, &MatchmakingSceneController::OnStartTimerValueChange);
}

// Stops what must not go on after the despawn: both countdowns and the bots still to come.
// mWasSpawned stays set, so a disconnect that follows is not taken for a failed join.
void MatchmakingSceneController::OnDespawn()
{
    mPlayersReady.OnChange.RemoveAll(this);
    mGameStartTimer.OnChange.RemoveAll(this);
    mFriendsCountdown.Stop();
    mStartCountdown.Stop();
    CancelCall(&MatchmakingSceneController::FillNextBot);
    mAllFriendsReadyTimerSection->SetActive(false);
    mGameStartTimerSection->SetActive(false);
    mThisPlayerReady = false;
}

MatchmakingPlayerListItem& MatchmakingSceneController::Slot(std::uint8_t playerNumber) const
{
    // Number 3 is index 2. at() throws for 0 and for a number beyond the last slot.
    return *mPlayerListItems.at(playerNumber - 1);
}

void MatchmakingSceneController::OnPlayerListChange(const NetworkListEvent<NetworkPlayerInfo>& change)
{
    if (change.kind == ListChange::Add || change.kind == ListChange::Value) {
        ShowPlayerListItem(change.value);
    } else {
        // Any other kind of change is worked out from the seats that are free now, so the event's
        // own value is not needed to empty the slots.
        for (const Ref<MatchmakingPlayerListItem>& slot : mPlayerListItems) {
            if (ZRNetworkSceneManager::Instance()->IsPlayerNumberAvailable(slot->mPlayerNumber))
                slot->Hide();
        }
    }
    // The mark goes after the seat, because OnReadyListChange takes the removal of a mark whose
    // seat is still taken for a cancellation.
    if (change.kind == ListChange::Remove && IsOwner())
        RemoveReadyMark(change.value.mPlayerNumber);
    UpdatePlayersReady();
    ShowLobbyFullness();
}

void MatchmakingSceneController::ShowLobbyFullness()
{
    // Bots are no members of the lobby, and the lobby service would go on offering the seats that they have taken to
    // players whom this host can only turn away. Until the match starts, the lobby reopens when a seat is freed.
    if (!IsOwner() || !mStartCountdown.IsRunning() || mMatchStarting)
        return;
    const bool full = ZRNetworkSceneManager::Instance()->mPlayerInfos.Count() >= kSeatCount;
    // Only a change is reported. Four seated players mark the lobby InProgress once, and a drop to
    // three marks it Open again.
    if (full == std::exchange(mLobbyShownFull, full))
        return;
    LobbyManager::Instance()->UpdateLobbyState(full ? LobbyManager::LobbyState::InProgress
                                                    : LobbyManager::LobbyState::Open);
}

void MatchmakingSceneController::ShowPlayerListItem(const NetworkPlayerInfo& player)
{
    Slot(player.mPlayerNumber).Show(player);
}

// NONE stands for the way of playing in mPlayType; another value changes the display alone.
// Without a lobby nothing is drawn. The ready and start buttons stay hidden while the start clock
// is shown.
void MatchmakingSceneController::RefreshDisplay(PlayType aOverrideDisplay)
{
    const LobbyManager& lobby = *LobbyManager::Instance();
    if (!lobby.HasLobby())
        return;
    const PlayType type = aOverrideDisplay == PlayType::NONE ? mPlayType : aOverrideDisplay;
    const bool withFriends = type != PlayType::PlayAlone && type != PlayType::HostAllFriendsReady;
    mFriendOnlyOptions->SetActive(withFriends);
    // A friend who joins during the countdown is given the clock's value with the seat, which raises no change.
    if (mGameStartTimer.Get() > 0 && !mGameStartTimerSection->IsActive())
        OnStartTimerValueChange(0, mGameStartTimer.Get());
    const bool countingDown = mGameStartTimerSection->IsActive();
    mFriendOnlyStartButton->SetActive(IsOwner() && !countingDown);
    mFriendOnlyJoinCodeText->SetText(lobby.GetLobbyJoinCode());
    mStatusText->SetText(withFriends ? "" : StringUtils::UIString("GatheringPlayers"));
    mPlayerReadyButton->SetActive(withFriends && !countingDown);
    SetThisPlayerReady(mThisPlayerReady);
    for (const Ref<MatchmakingPlayerListItem>& slot : mPlayerListItems) {
        slot->EnableReadySections(withFriends);
        if (withFriends)
            slot->ShowPedestalEffects(false);
    }
    mEmoteButton->SetActive(true);
}

void MatchmakingSceneController::OnButtonPlay()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    PlayMultiplayer(PlayType::PlayAlone);
}

void MatchmakingSceneController::OnButtonInviteFriend()
{
    PlayMultiplayer(PlayType::HostWaitForJoin);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MatchmakingSceneController::OnButtonJoinFriend()
{
    TextInputButtonDetails join;
    join.buttonTitle = StringUtils::UIString("Join");
    join.forceImmediateClose = true;
    join.stringAction = {this, &MatchmakingSceneController::OnSubmitJoinCode};
    join.maxCharacterLimit = kLongestJoinCode;
    join.autoSelectText = false;
    const ModalDetails details{.title = StringUtils::UIString("JoinFriend"),
                               .prefabName = "TextEditPanel",
                               .screenSpaceLocation = ScreenSpaceLocation::MIDDLE_CENTER,
                               .tapOutsideCallsButton = ModalDetails::kNoButton};
    // The dialog may not come up, so the placeholder is set only when there is a popup.
    if (const Ref<ModalPanel> popup = ModalManager::showInputDialog(details, join, Canvas::RootOf(Object())))
        popup->textInput->mPlaceholder->SetText(StringUtils::UIString("EnterCode"));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MatchmakingSceneController::OnSubmitJoinCode(const std::string& code)
{
    JoinWithCode(code);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MatchmakingSceneController::JoinWithCode(std::string code)
{
    // Kept in a member, because a retry calls PlayMultiplayer with nothing but the play type.
    mInputtedJoinCode = std::move(code);
    PlayMultiplayer(PlayType::JoinWithCode);
}

void MatchmakingSceneController::OnButtonCopyLobbyCode()
{
    StringUtils::CopyToClipboard(mFriendOnlyJoinCodeText->GetText());
    mFriendOnlyCopyText->SetText(StringUtils::UIString("CodeCopied"));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // A second tap gets its full time: taps at 0 and 2 seconds bring the hint back at 5, not at 3.
    CancelCall(&MatchmakingSceneController::ShowCopyHint);
    CallAfter(kCopiedSeconds, &MatchmakingSceneController::ShowCopyHint);
}

void MatchmakingSceneController::ShowCopyHint()
{
    mFriendOnlyCopyText->SetText(StringUtils::UIString("TapToCopy"));
}

void MatchmakingSceneController::OnButtonSettings()
{
    NavigationManager::LoadMenuOverlay("GameSettings");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MatchmakingSceneController::OnButtonInfoCompetitive()
{
    ShowInfo("CompetiviteInfo");
}

void MatchmakingSceneController::OnButtonInfoCasual()
{
    ShowInfo("CasualInfo");
}

// Reports the press as handled in every case. A press during a transition is dropped; otherwise an
// open friends list is closed first, a lobby is left only after a question, and with neither the
// panel closes at once.
bool MatchmakingSceneController::handleBackButton()
{
    if (NavigationManager::IsInTransition(false))
        return true;
    if (mFriendsSceneController->IsShowing()) {
        mFriendsSceneController->Hide();
    } else if (LobbyManager::Instance()->HasLobby()) {
        // Kept so that OpenLevelReveal can close the question when the match starts before it is
        // answered.
        mQuitPopup =
            ModalManager::showYesNo(StringUtils::UIString("LeaveLobbyHeader"), StringUtils::UIString("LeaveLobbyBody"),
                                    nullptr, {this, &MatchmakingSceneController::CloseLobby}, {});
    } else {
        CloseLobby();
    }
    return true;
}

void MatchmakingSceneController::CloseLobby()
{
    // Set before the session ends, because a disconnect that follows from it would otherwise start
    // a retry.
    mClosed = true;
    ZRNetworkSceneManager::EndSession();
    LobbyManager::Instance()->ShutdownLobby(false);
    StopAllSequences();
    NavigationManager::GoBack();
}

} // namespace game
