/*
 * Takes a seated lobby from the ready marks to the level reveal. Among friends, a full set of
 * marks leads to a short countdown, after which the owner goes back to PlayMultiplayer.
 * GameStartCountdown runs the longer clock, which calls in bots, and StartGame draws the levels
 * and sends them out; OpenLevelReveal then opens the picker with them. The owner decides, while
 * mPlayersReady and mGameStartTimer tell the screens what to show. mReadyUpOver and mMatchStarting
 * close the earlier stages until the next spawn clears them.
 */
#include "game/online/matchmaking/MatchmakingSceneController.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/GameStartData.h"
#include "game/online/matchmaking/LevelDraw.h"
#include "game/online/matchmaking/MatchmakingPlayerListItem.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kFewestReadyFriends = 2;
constexpr int kFriendsCountdownSeconds = 3;
// Compared with the seconds left after a tick, so the clock has to start above this for bots to be
// called.
constexpr int kBotsComeAtSeconds = 6;
/// The earliest and the latest second, after that moment, at which each bot arrives.
constexpr std::pair<int, int> kBotDelays[] = {{0, 3}, {2, 4}, {4, 5}, {6, 6}};
constexpr double kLastLookSeconds = 1.8;

ZRNetworkSceneManager& Session()
{
    return *ZRNetworkSceneManager::Instance();
}

int BotCount()
{
    return int(std::ranges::count(Session().mPlayerInfos, true, &NetworkPlayerInfo::mIsBot));
}

// An empty result means that no match can be drawn, and StartGame stops on it. The overrides count
// only while the debug preference is on.
std::vector<int> DrawMatchLevels()
{
    const auto forced = [](const char* name) {
        const bool allowed = PrefManager::GetBool(PrefManager::pref_allowDebug);
        return allowed ? PrefManager::GetInt(name, kNoLevelOverride) : kNoLevelOverride;
    };
    return DrawLevels(ActiveLevelIds(*BF_AssetServer::Instance()->GameLevelDatabase),
                      {forced(PrefManager::pref_debugLevel1Override), forced(PrefManager::pref_debugLevel2Override)},
                      Random::Shared());
}

void LogStart(bool isHost, const std::vector<int>& levelIds)
{
    std::string details;
    for (const int id : levelIds)
        details += fmt::format("{}, ", id);
    for (const NetworkPlayerInfo& seat : Session().mPlayerInfos)
        details += " " + seat.ToString();
    BF_Logger::LogAppTrace("GameStartClientRpc - IsHost={} LevelIds: {}", isHost ? "True" : "False", details);
}

} // namespace

// Touches this peer alone. The button names what the next press will do; telling the host is left
// to OnButtonPlayerReady.
void MatchmakingSceneController::SetThisPlayerReady(bool ready)
{
    mThisPlayerReady = ready;
    mPlayerReadyButtonText->SetText(StringUtils::UIString(ready ? "ButtonCancel" : "Ready"));
}

void MatchmakingSceneController::OnButtonPlayerReady()
{
    SetThisPlayerReady(!mThisPlayerReady);
    PlayerReadyServerRpc(mThisPlayerReady);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Repeated marks, senders without a seat and marks that come after readying up is over change
// nothing. The countdown is called when every seat is marked: with three seated, the third mark
// sets it off, while a lone host can be marked but does not start.
void MatchmakingSceneController::MarkReady(ClientId sender, bool aReady)
{
    const std::uint8_t seat = Session().GetPlayerNumberFromCliendID(sender);
    const bool wasReady = std::ranges::count(mPlayersReady, seat, &NetworkPlayerReady::mPlayerNumber) > 0;
    if (mReadyUpOver || seat == kNoSeat || aReady == wasReady)
        return;
    if (!aReady) {
        // Withdraws a countdown call that this host has sent but not yet heard itself;
        // StartFriendsCountdown looks at the flag.
        mAllReadyCalled = false;
        return RemoveReadyMark(seat);
    }
    mPlayersReady.Add({seat, true});
    if (mPlayersReady.Count() >= kFewestReadyFriends && mPlayersReady.Count() == Session().mPlayerInfos.Count()) {
        mAllReadyCalled = true;
        StartAllFriendsReadyCountdownClientRpc();
    }
}

// A number without a mark is no error, as the owner also calls this for whoever leaves.
void MatchmakingSceneController::RemoveReadyMark(std::uint8_t playerNumber)
{
    const auto mark = std::ranges::find(mPlayersReady, playerNumber, &NetworkPlayerReady::mPlayerNumber);
    if (mark != mPlayersReady.end())
        mPlayersReady.RemoveAt(int(mark - mPlayersReady.begin()));
}

void MatchmakingSceneController::OnReadyListChange(const NetworkListEvent<NetworkPlayerReady>& change)
{
    const bool removed = change.kind == ListChange::Remove;
    // The mark of someone who has left goes after their seat, and holds nobody up.
    const bool cancelled = removed && !Session().IsPlayerNumberAvailable(change.value.mPlayerNumber);
    if (cancelled && mAllFriendsReadyTimerSection->IsActive()) {
        mAllFriendsReadyTimerSection->SetActive(false);
        mFriendsCountdown.Stop();
        if (IsOwner())
            LobbyManager::Instance()->UpdateLobbyState(LobbyManager::LobbyState::Open);
    }
    UpdatePlayersReady();
    SoundManager::PlaySoundAndForget(removed ? sounds::ui_unready : sounds::ui_ready);
}

// Redraws from the whole list: the ready signs of all slots are cleared first, so a removed mark
// needs no handling of its own. In a quick match the pedestal effects are not cleared.
void MatchmakingSceneController::UpdatePlayersReady()
{
    for (const Ref<MatchmakingPlayerListItem>& slot : mPlayerListItems) {
        slot->SetReadyState(false);
        if (mPlayType != PlayType::PlayAlone)
            slot->ShowPedestalEffects(false);
    }
    for (const NetworkPlayerReady& mark : mPlayersReady)
        ShowPlayerReady(mark);
}

void MatchmakingSceneController::ShowPlayerReady(const NetworkPlayerReady& mark)
{
    Slot(mark.mPlayerNumber).SetReadyState(mark.mIsReady);
    Slot(mark.mPlayerNumber).ShowPedestalEffects(true);
}

void MatchmakingSceneController::StartFriendsCountdown()
{
    // The host hears its own call a frame late, by when somebody may have cancelled, which the others learn too. A
    // friend who has arrived meanwhile is counted in with the others, as they are.
    if (IsOwner() && !std::exchange(mAllReadyCalled, false))
        return;
    // Stopped first, so that another call starts again from 3 and does not run beside the old
    // clock.
    mFriendsCountdown.Stop();
    mFriendsCountdown = StartSequence(AllFriendsReadyCountdown());
}

Sequence MatchmakingSceneController::AllFriendsReadyCountdown()
{
    mAllFriendsReadyTimerSection->SetActive(true);
    for (int seconds = kFriendsCountdownSeconds; seconds > 0; --seconds) {
        mAllFriendReadyStartTimerText->SetText(std::to_string(seconds));
        co_await Seconds(1);
    }
    // The clock shows 3, 2, 1 on other peers too, but only the owner moves on. Readying up is
    // closed first, so that nobody can cancel while the lobby is being opened.
    if (IsOwner()) {
        mReadyUpOver = true;
        PlayMultiplayer(PlayType::HostAllFriendsReady);
    }
}

// Changes the display only; mPlayType stays as it was.
void MatchmakingSceneController::ShowPublicLobby()
{
    RefreshDisplay(PlayType::PlayAlone);
}

void MatchmakingSceneController::GameStartCountdown()
{
    // A countdown that is running, or a match that is starting, must not get a second clock.
    if (!IsOwner() || mStartCountdown.IsRunning() || mMatchStarting)
        return;
    mReadyUpOver = true;
    mFriendsCountdown.Stop();
    // A friends' lobby that starts with bots stays private, and so keeps its own screen on every peer.
    if (mPlayType == PlayType::HostAllFriendsReady)
        LobbyPublicUpdateClientRpc();
    mLobbyShownFull = false;
    mStartCountdown = StartSequence(WaitForOtherPlayersAndStart());
    // Has to follow StartSequence, because ShowLobbyFullness does nothing while mStartCountdown is
    // not running.
    ShowLobbyFullness();
    if (mPlayType == PlayType::PlayAlone || mPlayType == PlayType::HostAllFriendsReady) {
        for (const Ref<MatchmakingPlayerListItem>& slot : mPlayerListItems)
            slot->ShowPedestalEffects(slot->mPlayerNumber == 1);
    }
}

// Takes one off the clock and then waits a second. From 10, the bots are called after 4 seconds,
// with 6 left, and the match starts after 10, or at the first tick that finds all seats taken.
Sequence MatchmakingSceneController::WaitForOtherPlayersAndStart()
{
    mGameStartTimer.Set(GameManager::Instance()->serverConfigCache.GetMatchmakingTimer());
    while (mGameStartTimer.Get() > 0) {
        mGameStartTimer.Set(std::uint8_t(mGameStartTimer.Get() - 1));
        co_await Seconds(1);
        if (mGameStartTimer.Get() == kBotsComeAtSeconds)
            FillWithBots();
        if (Session().mPlayerInfos.Count() == kSeatCount)
            break;
    }
    StartGame();
}

void MatchmakingSceneController::OnStartTimerValueChange(std::uint8_t, std::uint8_t seconds)
{
    // The two clocks share a place. Once the match is counted down, neither readying up nor starting is left to do.
    mAllFriendsReadyTimerSection->SetActive(false);
    mGameStartTimerSection->SetActive(true);
    mPlayerReadyButton->SetActive(false);
    mFriendOnlyStartButton->SetActive(false);
    mGameStartTimerText->SetText(std::to_string(seconds));
}

void MatchmakingSceneController::FillWithBots()
{
    // Range leaves out its upper end, hence the + 1: {2, 4} gives 2, 3 or 4 seconds.
    for (const auto& [earliest, latest] : kBotDelays)
        CallAfter(Random::Shared().Range(earliest, latest + 1), &MatchmakingSceneController::FillNextBot);
    for (const NetworkPlayerInfo& seat : Session().mPlayerInfos) {
        if (seat.mIsBot)
            mPlayersReady.Add({seat.mPlayerNumber, true});
    }
}

void MatchmakingSceneController::FillNextBot()
{
    // This runs some time after it was asked for, by when the ownership may have changed.
    if (IsOwner())
        Session().FillNextSpotWithBot();
}

Task<> MatchmakingSceneController::StartGame()
{
    // Both the clock and a full friends' lobby lead here. The first call wins, and the flag stays
    // set until the next spawn.
    if (std::exchange(mMatchStarting, true))
        co_return;
    // Drawn once here and sent along with the call at the end, so that the peers reveal the same
    // levels.
    const std::vector<int> levelIds = DrawMatchLevels();
    if (levelIds.empty()) {
        BF_Logger::LogError("StartGame: the catalogue has too few active levels for a match");
        ErrorAndBack(LobbyResult::ErrorUnspecificed);
        co_return;
    }
    const Ref self = this;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    co_await lobby->UpdateLobbyState(LobbyManager::LobbyState::InProgress);
    if (!self || !IsOwner())
        co_return;
    Session().LockSeatsForMatch();
    // Now, and not at the reveal: a bot that takes over from a leaver meanwhile inherits their player object.
    for (int bots = BotCount(); bots > 0; --bots)
        NetworkManager::Instance()->SpawnPlayerObject()->KeepWhenOwnerLeaves();
    co_await RealSeconds(kLastLookSeconds);
    if (self)
        GameStartClientRpc(levelIds);
}

void MatchmakingSceneController::OpenLevelReveal(const std::vector<int>& levelIds)
{
    // Friends keep their lobby, which ResetAfterGame needs to bring them back together.
    if (!ZRNetworkSceneManager::sIsPlayingWithFriends)
        LobbyManager::Instance()->ShutdownLobby(false);
    ModalMenuManager::Instance()->CloseAll();
    if (mQuitPopup)
        mQuitPopup->ClosePanel();
    NavigationManager::EndTransition();
    // Stored before the menu event is raised, because the picker reads it in its OnStart.
    NavigationManager::SetNodeDataSpecificKey(NodeKey::GameStartData, GameStartData{levelIds});
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, "LevelPicker"});
    LogStart(IsOwner(), levelIds);
    AnalyticsManager::GameStart(ZRNetworkSceneManager::sIsPlayingWithFriends, BotCount());
}

} // namespace game
