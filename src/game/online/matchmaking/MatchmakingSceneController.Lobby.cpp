/*
 * Carries a chosen way of playing through sign-in, the bracket check and the lobby service until
 * the player has a seat. PlayMultiplayer is the way in, and is started again from the top after a
 * bracket refresh, a refused connection or a friends' game with nobody else in it. A failed
 * sign-in, bracket refresh or lobby entry goes through ErrorAndBack, which returns to the choices.
 * The panel may be closed or gone after a wait, so PlayMultiplayer checks self and mClosed after
 * each of its own.
 */
#include "game/online/matchmaking/MatchmakingSceneController.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/online/matchmaking/MatchmakingPlayerListItem.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

using LobbyResult = LobbyManager::LobbyResult;
using DisconnectReason = ZRNetworkSceneManager::DisconnectToMainMenuReason;

constexpr int kMostRetries = 1;

std::string MessageOf(LobbyResult result)
{
    switch (result) {
    case LobbyResult::Success:
        break;
    case LobbyResult::ErrorUnspecificed:
        return StringUtils::UIString("ErrorUnspecified");
    case LobbyResult::ErrorLobbyNotFound:
        return StringUtils::UIString("ErrorLobbyNotFound");
    case LobbyResult::ErrorVersionMismatch:
        return StringUtils::UIString("ErrorLobbyVersionMistmatch");
    case LobbyResult::ErrorGameInProgress:
        return StringUtils::UIString("ErrorLobbyInProgress");
    case LobbyResult::ErrorGameFull:
        return StringUtils::UIString("ErrorLobbyFull");
    case LobbyResult::ErrorConnection:
        return StringUtils::UIString("CommErrorRetry");
    case LobbyResult::ErrorTooManyLobbies:
        return StringUtils::UIString("ErrorLobbyShare");
    }
    // Success has no message, and a value outside the enum ends here too.
    return {};
}

Task<bool> SignIn()
{
    try {
        co_await ZRNetworkSceneManager::Authenticate();
        co_return true;
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("PlayMultiplayer: the online sign-in failed: {}", error.what());
        co_return false;
    }
}

int SeatsTaken()
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // Callers need no check of their own: without a session, nobody is seated.
    return session ? session->mPlayerInfos.Count() : 0;
}

} // namespace

Task<> MatchmakingSceneController::PlayMultiplayer(PlayType type)
{
    const Ref self = this;
    mPlayType = type;
    mPlaySelectScreen->SetActive(false);
    mSearchingScreen->SetActive(true);
    ZRNetworkSceneManager::sIsPlayingWithFriends = type != PlayType::PlayAlone;
    BF_Logger::LogAppTrace("PlayMultiplayer: {}", NameOf(type));
    CentralDispatch::OnEnableMenu3DBG.Raise(false, true);

    const bool signedIn = co_await SignIn();
    if (!self || mClosed)
        co_return;
    if (!signedIn) {
        ErrorAndBack(LobbyResult::ErrorConnection);
        co_return;
    }

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // The count includes the host, so one seat means that no friend is left. The friends' lobby is
    // dropped and the host plays on as a quick match.
    if (type == PlayType::HostAllFriendsReady && SeatsTaken() <= 1) {
        lobby->ShutdownLobby(false);
        PlayMultiplayer(PlayType::PlayAlone);
        co_return;
    }
    // Four friends need nobody else, so the match starts without another lobby step. With two or
    // three seated, EnterLobby opens the lobby to others first.
    if (type == PlayType::HostAllFriendsReady && SeatsTaken() >= kSeatCount) {
        StartGame();
    } else if (type != PlayType::NONE) {
        // False means that a request is under way; its answer starts PlayMultiplayer again or ends
        // in an error.
        if (!BracketUpToDate())
            co_return;
        if (type == PlayType::ResetAfterGame && !lobby->HasLobby()) {
            ZRNetworkSceneManager::DisconnectToMainMenu(DisconnectReason::None);
            co_return;
        }
        const LobbyResult result = co_await EnterLobby(type);
        if (!self || mClosed)
            co_return;
        if (type == PlayType::ResetAfterGame)
            LoadingScreenManager::Hide();
        if (result != LobbyResult::Success) {
            ErrorAndBack(result);
            co_return;
        }
    }
    StartSequence(ShowLobbyOnceSeated());
}

bool MatchmakingSceneController::BracketUpToDate()
{
    if (!ServerDataCacheManager::ShouldDataBeRefreshed(ServerCacheDataType::BRACKET_RESPONSE))
        return true;
    game::ServerCall{.onFailure = {this, &MatchmakingSceneController::PlayStartError}}.Send(
        &RestLibrary::PlayStart, {this, &MatchmakingSceneController::PlayStartSuccess});
    return false;
}

void MatchmakingSceneController::PlayStartSuccess(const PlayerResponse& profile)
{
    GameManager::Instance()->HandlePlayerResponse(profile);
    // Renewed before the restart: PlayMultiplayer asks BracketUpToDate again, and a stale entry
    // would send another request.
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::BRACKET_RESPONSE, profile);
    PlayMultiplayer(mPlayType);
}

void MatchmakingSceneController::PlayStartError(const RestResponseError& error)
{
    ErrorAndBack(LobbyResult::ErrorConnection, error.MessageOr("Error"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

// Only picks the call; the caller awaits the task. NONE does not get here, as PlayMultiplayer
// sorts it out beforehand, so the default stands for the quick match.
Task<LobbyResult> MatchmakingSceneController::EnterLobby(PlayType type)
{
    LobbyManager& lobby = *LobbyManager::Instance();
    switch (type) {
    case PlayType::HostWaitForJoin:
        return lobby.CreateLobby(true);
    case PlayType::HostAllFriendsReady:
        return GoPublic();
    case PlayType::JoinWithCode:
        return lobby.JoinLobbyWithCode(mInputtedJoinCode);
    case PlayType::ResetAfterGame:
        return lobby.ReconnectToLobbyWithCode();
    default:
        return QuickMatch();
    }
}

// Tries the player's own bracket first and then the fallbacks: bracket 4 with fallbacks 3 and 5 is
// searched as 4, 3, 5. Only ErrorUnspecificed moves on to the next one. Success is also returned
// when every bracket has been tried in vain, so the caller has to ask HasLobby.
Task<LobbyResult> MatchmakingSceneController::TryJoinBrackets()
{
    const PlayerResponse& profile = GameManager::Instance()->playerProfile;
    std::vector<int> brackets(1, profile.playerBracket);
    if (profile.fallbackBrackets)
        std::ranges::copy(*profile.fallbackBrackets, std::back_inserter(brackets));

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    for (const int bracket : brackets) {
        const LobbyResult result = co_await lobby->QuickJoinLobby(bracket, mRefusedLobbyIds);
        if (lobby->HasLobby())
            break;
        if (result != LobbyResult::ErrorUnspecificed)
            co_return result;
    }
    co_return LobbyResult::Success;
}

Task<LobbyResult> MatchmakingSceneController::QuickMatch()
{
    const Ref self = this;
    // After the retries in other lobbies, the last try opens a lobby of the player's own.
    LobbyResult joined = LobbyResult::Success;
    if (mRetryCount <= kMostRetries)
        joined = co_await TryJoinBrackets();
    if (!self || mClosed || joined != LobbyResult::Success || LobbyManager::Instance()->HasLobby())
        co_return joined;

    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    const LobbyResult created = co_await lobby->CreateLobby(false);
    // Whoever creates the lobby runs the clock; a player who joined another lobby has returned
    // above.
    if (self && created == LobbyResult::Success)
        GameStartCountdown();
    co_return created;
}

Task<LobbyResult> MatchmakingSceneController::GoPublic()
{
    const Ref self = this;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // If the update fails, no countdown starts, and PlayMultiplayer shows the error.
    const LobbyResult result = co_await lobby->UpdateLobbyToPublic();
    if (self && result == LobbyResult::Success)
        GameStartCountdown();
    co_return result;
}

// Looks once a frame until the seat list has its first entry. It ends quietly when the session or
// the lobby goes away, and leaves for the main menu when the configured seconds have passed.
Sequence MatchmakingSceneController::ShowLobbyOnceSeated()
{
    const int patience = GameManager::Instance()->serverConfigCache.GetMatchmakingNoPlayerInfoTimeoutSeconds();
    const double deadline = Time::Real() + patience;
    while (SeatsTaken() == 0) {
        if (!ZRNetworkSceneManager::Instance() || !LobbyManager::Instance()->HasLobby())
            co_return;
        if (Time::Real() >= deadline) {
            BF_Logger::LogError("PlayMultiplayer no player info timout");
            ZRNetworkSceneManager::DisconnectToMainMenu(DisconnectReason::Unknown);
            co_return;
        }
        co_await NextFrame();
    }
    if (!SoundManager::IsSongPlaying("PlaylistController", songs::music_lobby))
        SoundManager::TriggerPlaylistClip(songs::music_lobby);
    RefreshDisplay(PlayType::NONE);
}

void MatchmakingSceneController::ErrorAndBack(LobbyResult result, std::string aOverrideError)
{
    LobbyManager::Instance()->ShutdownLobby(false);
    // Friends who are seated already must not be left waiting for a host who is back at the choices.
    if (const Ref<NetworkManager> network = NetworkManager::Instance(); network && network->IsListening())
        network->Shutdown();
    // From here until the next spawn, a disconnect counts as a failed join again, which
    // OnClientDisconnectCallback may repeat.
    mWasSpawned = false;
    LoadingScreenManager::Hide();
    ShowChoices();
    ModalManager::ShowInfoPopup(
        StringUtils::UIString("Error"), aOverrideError.empty() ? MessageOf(result) : std::move(aOverrideError),
        StringUtils::UIString("ContinueButton"), [] { CentralDispatch::OnNavigationExciterFinish.Raise(); });
}

Task<> MatchmakingSceneController::OnClientDisconnectCallback()
{
    // Only a connection lost before the spawn is a failed join that this method repeats.
    if (mWasSpawned)
        co_return;
    BF_Logger::LogError("Matchmaking OnClientDisconnectCallback: retry count: {}", mRetryCount);
    // A quick match that has been turned away tries one more time in a lobby of its own. The count is the panel's,
    // and a quick match may have taken it past what another way of playing allows.
    const bool quickMatch = mPlayType == PlayType::PlayAlone;
    // A quick match tries again at counts 0 and 1 and goes to the main menu at 2. The other ways
    // of playing try again at 0 and give up at 1.
    if (mRetryCount >= kMostRetries + int(quickMatch)) {
        ZRNetworkSceneManager::DisconnectToMainMenu(DisconnectReason::Unknown);
        co_return;
    }
    const Ref self = this;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    // A host whose seats are taken turns a joiner away, and the lobby service may go on offering that lobby until
    // the host's word that it is full has arrived.
    if (quickMatch && lobby->HasLobby() && !lobby->IsLobbyHost())
        mRefusedLobbyIds.push_back(lobby->mLastLobbyId);
    // A reconnect keeps its lobby, because PlayMultiplayer would otherwise find none and go to the
    // main menu.
    if (lobby->HasLobby() && mPlayType != PlayType::ResetAfterGame)
        co_await lobby->ShutdownLobby(false);
    if (self && !mClosed) {
        // Raised before the restart, since QuickMatch reads it: at 2 it stops searching and opens
        // a lobby.
        ++mRetryCount;
        PlayMultiplayer(mPlayType);
    }
}

} // namespace game
