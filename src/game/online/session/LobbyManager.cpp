/*
 * Creates, finds, joins, updates and leaves lobbies, and starts the network session over a relay
 * whose join code the host keeps in the lobby's data. A typical operation waits for the lobby
 * service, stores the answer in mConnectedLobby, obtains a relay ticket, sets the transport and
 * then starts host or client. Failures on the way are thrown, and the operation's own catch turns
 * them into a LobbyResult. Coroutines take a Ref to the manager before they wait, since it may be
 * destroyed before the answer comes.
 */
#include "game/online/session/LobbyManager.h"

#include "engine/net/online/OnlineServices.h"
#include "engine/net/transport/RelayTransport.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

using LobbyResult = LobbyManager::LobbyResult;
using LobbyState = LobbyManager::LobbyState;

constexpr double kHeartbeatSeconds = 15;
constexpr double kReopenPollSeconds = 3;
constexpr double kReopenPatienceSeconds = 30;

/// The same whatever server is selected.
const LobbyValue kEnvironment{"6", LobbyIndex::N5};

// This and the next two helpers serve both CreateLobby and the quick-join request, so a value and
// its index agree on both sides.
LobbyValue BracketValue(int bracket)
{
    return {std::to_string(bracket), LobbyIndex::N1};
}

LobbyValue StateValue(LobbyState state)
{
    return {std::to_string(int(state)), LobbyIndex::N2};
}

LobbyValue VersionValue()
{
    return {LobbyManager::GetVersion(), LobbyIndex::S5};
}

// A missing key throws. In JoinLobbyWithCode that is no OnlineError, so it ends as
// ErrorUnspecificed.
const std::string& ValueOf(const Lobby& lobby, const char* key)
{
    const auto found = lobby.data.find(key);
    if (found == lobby.data.end())
        throw std::runtime_error(fmt::format("the lobby has no value \"{}\"", key));
    return found->second.value;
}

bool IsOpen(const Lobby& lobby)
{
    return ValueOf(lobby, LobbyManager::STATUS_KEY) == StateValue(LobbyState::Open).value;
}

// The order decides which error is shown: a closed lobby of another version counts as a game in
// progress, not as a version mismatch.
LobbyResult CheckFriendsLobby(const Lobby& lobby)
{
    if (!IsOpen(lobby) || !lobby.isPrivate)
        return LobbyResult::ErrorGameInProgress;
    if (ValueOf(lobby, LobbyManager::VERSION_KEY) != LobbyManager::GetVersion() ||
        ValueOf(lobby, LobbyManager::ENVIRONMENT_KEY) != kEnvironment.value)
        return LobbyResult::ErrorVersionMismatch;
    return LobbyResult::Success;
}

/// The reason, if it was that service which failed.
std::optional<OnlineReason> ReasonFrom(OnlineError::Service service, const std::exception& error)
{
    // The cast gives null for other exceptions, such as the runtime_error of HeldLobby, and these
    // have no reason.
    const auto* online = dynamic_cast<const OnlineError*>(&error);
    return online && online->service == service ? std::optional(online->reason) : std::nullopt;
}

// Only lobby errors are told apart. A relay error has no lobby reason, becomes Unknown and takes
// the default branch.
LobbyResult ResultOfFailedJoin(const std::exception& error)
{
    switch (ReasonFrom(OnlineError::Service::Lobby, error).value_or(OnlineReason::Unknown)) {
    case OnlineReason::ValidationError:
    case OnlineReason::LobbyNotFound:
    case OnlineReason::InvalidJoinCode:
        return LobbyResult::ErrorLobbyNotFound;
    case OnlineReason::LobbyFull:
        return LobbyResult::ErrorGameFull;
    default:
        return LobbyResult::ErrorUnspecificed;
    }
}

struct HostedRelay {
    RelayTicket ticket;
    std::string joinCode;
};

// The join code is requested for an allocation id, so the allocation must be answered first.
Task<HostedRelay> AllocateRelay()
{
    const CreateAllocationRequest allocation{kSeatCount};
    HostedRelay relay;
    relay.ticket = co_await OnlineServices::Get().Send(allocation);
    const RelayJoinCodeRequest joinCode{relay.ticket.allocationId};
    relay.joinCode = co_await OnlineServices::Get().Send(joinCode);
    co_return relay;
}

Task<NoAnswer> RemovePlayer(const std::string& lobbyId, const std::string& playerId)
{
    return OnlineServices::Get().Send(RemoveLobbyPlayerRequest{lobbyId, playerId});
}

// Takes the request by value because the caller does not wait: the coroutine keeps its own copy
// while the send is under way.
Task<> SendHeartbeat(LobbyHeartbeatRequest heartbeat)
{
    try {
        co_await OnlineServices::Get().Send(heartbeat);
    } catch (const OnlineError&) {
        // A lobby survives a few lost heartbeats, and a lost lobby shows in the next operation on it.
    }
}

} // namespace

REGISTER_COMPONENT(LobbyManager)

template <class Request>
Task<> LobbyManager::Hold(Request request)
{
    const Ref self = this;
    Lobby lobby = co_await OnlineServices::Get().Send(request);
    self->SetLobby(std::move(lobby));
}

// Joining takes two steps, a seat in the lobby and then the relay. If the relay step fails, the
// seat is already taken and has to be given back.
Task<LobbyResult> LobbyManager::QuickJoinLobby(int aBracket, std::vector<std::string> aExcludedLobbyIds)
{
    const Ref self = this;
    LobbyResult result = LobbyResult::Success;
    std::optional<Lobby> unreachable;
    try {
        const QuickJoinRequest request{
            {BracketValue(aBracket), StateValue(LobbyState::Open), kEnvironment, VersionValue()},
            std::move(aExcludedLobbyIds)};
        co_await Hold(request);
        co_await self->JoinRelayAsClient();
    } catch (const std::exception& error) {
        Log::Info("No lobbies for bracket {} available for quick join: {}", aBracket, error.what());
        const std::optional<OnlineReason> reason = ReasonFrom(OnlineError::Service::Lobby, error);
        // Finding no open lobby is an ordinary outcome and gets no warning. An error without a
        // lobby reason does get one.
        if (reason != OnlineReason::NoOpenLobbies)
            BF_Logger::LogWarning("QuickJoinLobby failed: {}", error.what());
        // co_await is not allowed inside a catch block, so the lobby is moved out here and left
        // after it. Clearing mConnectedLobby at once also stops it from counting as held during
        // that wait.
        if (self && ReasonFrom(OnlineError::Service::Relay, error))
            unreachable = std::exchange(mConnectedLobby, std::nullopt);
        result = reason == OnlineReason::NetworkError ? LobbyResult::ErrorConnection : LobbyResult::ErrorUnspecificed;
    }
    // A seat that nobody can reach would be held for nobody, and kept from the next player.
    if (unreachable) {
        try {
            // A failure to leave is only logged, and the caller still gets the result of the join.
            co_await RemovePlayer(unreachable->id, ZRNetworkSceneManager::GetPlayerId());
        } catch (const std::exception& error) {
            BF_Logger::LogWarning("QuickJoinLobby could not leave the lobby: {}", error.what());
        }
    }
    co_return result;
}

Task<LobbyResult> LobbyManager::CreateLobby(bool aPrivate)
{
    const Ref self = this;
    try {
        // The relay comes before the lobby, so that the lobby is created with a join code that
        // guests can already read.
        const HostedRelay relay = co_await AllocateRelay();
        CreateLobbyRequest request{"n", kSeatCount, aPrivate, {}};
        request.data[JOIN_CODE_KEY] = {relay.joinCode};
        request.data[BRACKET_KEY] = BracketValue(GameManager::Instance()->playerProfile.playerBracket);
        request.data[STATUS_KEY] = StateValue(LobbyState::Open);
        request.data[ENVIRONMENT_KEY] = kEnvironment;
        request.data[VERSION_KEY] = VersionValue();
        co_await self->Hold(request);
        // Starts before the network does. If StartNetwork then fails, its ShutdownLobby stops this
        // sequence along with the others.
        StartSequence(HeartbeatLobbyCoroutine(HeldLobby().id, kHeartbeatSeconds));
        SetTransportAsHost(relay.ticket);
        StartNetwork(&NetworkManager::StartHost);
        co_return LobbyResult::Success;
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("CreateLobby failed: {}", error.what());
        // Either service can refuse for too many requests, and both cases give the same result.
        const bool shareSpent = ReasonFrom(OnlineError::Service::Lobby, error) == OnlineReason::TooManyRequests ||
                                ReasonFrom(OnlineError::Service::Relay, error) == OnlineReason::TooManyRequests;
        co_return shareSpent ? LobbyResult::ErrorTooManyLobbies : LobbyResult::ErrorUnspecificed;
    }
}

Task<LobbyResult> LobbyManager::JoinLobbyWithCode(std::string aCode)
{
    if (aCode.empty())
        co_return LobbyResult::ErrorLobbyNotFound;
    const Ref self = this;
    LobbyResult result;
    try {
        const JoinLobbyByCodeRequest request{aCode};
        co_await Hold(request);
        // The lobby's data is known only from the answer to the join, so the checks come after the
        // seat is taken, and a refused lobby must be left again below.
        result = CheckFriendsLobby(HeldLobby());
        if (result == LobbyResult::Success)
            co_await JoinRelayAsClient();
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("JoinLobbyWithCode Failed: {}", error.what());
        result = ResultOfFailedJoin(error);
    }
    // Covers both a refused lobby and a failed relay join, and stands outside the catch because it
    // waits. If the join itself failed, Hold stored nothing and there may be no lobby to leave.
    if (result != LobbyResult::Success && self && HasLobby())
        co_await ShutdownLobby(false);
    co_return result;
}

Task<LobbyResult> LobbyManager::ReconnectToLobbyWithCode()
{
    const Ref self = this;
    try {
        const ReconnectToLobbyRequest reconnect{HeldLobby().id};
        co_await Hold(reconnect);
        // Decided from the lobby that Hold has just stored, so the host named in the fresh answer
        // counts, not the one from before.
        if (IsLobbyHost()) {
            const HostedRelay relay = co_await AllocateRelay();
            // The new relay has a new join code, which must replace the old one in the lobby. It
            // is reopened as private because CheckFriendsLobby admits only lobbies that are both
            // open and private.
            UpdateLobbyRequest reopen{reconnect.lobbyId, true, {}};
            reopen.data[JOIN_CODE_KEY] = {relay.joinCode};
            reopen.data[STATUS_KEY] = StateValue(LobbyState::Open);
            co_await self->Hold(reopen);
            SetTransportAsHost(relay.ticket);
            StartNetwork(&NetworkManager::StartHost);
        } else {
            // Reads the join code from the lobby that was just refreshed.
            co_await JoinRelayAsClient();
        }
        co_return LobbyResult::Success;
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("ReconnectToLobbyWithCode failed: {}", error.what());
        co_return LobbyResult::ErrorUnspecificed;
    }
}

Task<LobbyResult> LobbyManager::UpdateLobbyToPublic()
{
    // The lobby id stays blank here and in UpdateLobbyState, and UpdateLobby fills in the held
    // one.
    return UpdateLobby({{}, false, {}}, "UpdateLobbyToPublic");
}

Task<LobbyResult> LobbyManager::UpdateLobbyState(LobbyState aLobbyState)
{
    return UpdateLobby({{}, std::nullopt, {{STATUS_KEY, StateValue(aLobbyState)}}}, "UpdateLobbyState");
}

Task<LobbyResult> LobbyManager::UpdateLobby(UpdateLobbyRequest request, const char* operation)
{
    const Ref self = this;
    try {
        // Inside the try, so that a call with no lobby held returns an error result instead of
        // throwing.
        request.lobbyId = HeldLobby().id;
        Lobby lobby = co_await OnlineServices::Get().Send(request);
        // Nobody waits for some of these, and a late answer must not bring back a lobby that was left meanwhile.
        if (self->HasLobby() && HeldLobby().id == lobby.id)
            SetLobby(std::move(lobby));
        // Also returned when the answer was not stored, since the service did accept the update.
        co_return LobbyResult::Success;
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("{} failed: {}", operation, error.what());
        co_return LobbyResult::ErrorUnspecificed;
    }
}

void LobbyManager::WaitForLobbyOpen(Callback<bool> aCallback)
{
    StartSequence(WaitForLobbyOpenCoroutine(HeldLobby().id, kReopenPollSeconds, std::move(aCallback)));
}

Sequence LobbyManager::WaitForLobbyOpenCoroutine(std::string aLobbyId, double aWaitTimeSeconds,
                                                 Callback<bool> aCallback)
{
    const GetLobbyRequest request{aLobbyId};
    bool reopened = false;
    try {
        // Polls 0 to 9 run, as 9 * 3 = 27 is below 30 and 10 * 3 is not, which makes at most ten
        // requests. Only the pauses count towards the limit, not the time that the answers take.
        for (int poll = 0; !reopened && poll * aWaitTimeSeconds < kReopenPatienceSeconds; ++poll) {
            const Lobby lobby = co_await OnlineServices::Get().Send(request);
            // The open state alone is not enough, as it could date from before the host's
            // reopening. The lobby must also have changed since the copy held here.
            reopened = lobby.lastUpdated > HeldLobby().lastUpdated && IsOpen(lobby);
            if (!reopened)
                co_await RealSeconds(aWaitTimeSeconds);
        }
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("WaitForLobbyOpen failed: {}", error.what());
    }
    // Timeout and failure both arrive as false. The call stands outside the try, so its own
    // exceptions are not logged as a failed wait.
    aCallback(reopened);
}

Sequence LobbyManager::HeartbeatLobbyCoroutine(std::string aLobbyId, double aWaitTimeSeconds)
{
    while (true) {
        // Not awaited, so a slow answer does not delay the next heartbeat. The first one goes out
        // at once.
        SendHeartbeat({aLobbyId});
        co_await RealSeconds(aWaitTimeSeconds);
    }
}

// Deletes the held lobby if this player hosts it, and otherwise gives up the seat. The flag
// matters only when no lobby is held: it then leaves each lobby that the service still lists for
// the player.
Task<> LobbyManager::ShutdownLobby(bool aCleanAllLobbies)
{
    // Ends the heartbeats, which would otherwise go on for a lobby that is being left.
    StopAllSequences();
    const std::string playerId = ZRNetworkSceneManager::GetPlayerId();
    // Cleared before the first wait, so HasLobby is false from here on and UpdateLobby discards an
    // answer that comes late. A failed request below does not bring the lobby back.
    const std::optional<Lobby> lobby = std::exchange(mConnectedLobby, std::nullopt);
    try {
        if (lobby && lobby->hostId == playerId) {
            const DeleteLobbyRequest request{lobby->id};
            co_await OnlineServices::Get().Send(request);
        } else if (lobby) {
            co_await RemovePlayer(lobby->id, playerId);
        } else if (aCleanAllLobbies && !playerId.empty()) {
            const JoinedLobbiesRequest request;
            const std::vector<std::string> lobbyIds = co_await OnlineServices::Get().Send(request);
            for (const std::string& lobbyId : lobbyIds)
                co_await RemovePlayer(lobbyId, playerId);
        }
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("ShutdownLobby failed: {}", error.what());
    }
}

// An override id takes precedence over the held lobby, and with neither nothing is sent. The
// removal is not awaited, so the caller does not learn how it ended.
void LobbyManager::RemovePlayerFromLobby(const std::string& aServicesPlayerId, const std::string& aOverrideLobbyId)
{
    if (!aOverrideLobbyId.empty())
        RemovePlayer(aOverrideLobbyId, aServicesPlayerId);
    else if (HasLobby())
        RemovePlayer(HeldLobby().id, aServicesPlayerId);
}

bool LobbyManager::IsLobbyHost() const
{
    return HasLobby() && HeldLobby().hostId == ZRNetworkSceneManager::GetPlayerId();
}

// Includes the active folder, so players on the same app version but with different folders are
// not matched by a quick join and are refused by CheckFriendsLobby.
std::string LobbyManager::GetVersion()
{
    return fmt::format("{} {}", Settings::Current().appVersion, GameManager::Instance()->ActiveFolder());
}

void LobbyManager::OnDestroy()
{
    if (IsRegistered())
        ShutdownLobby(true);
    BFManager::OnDestroy();
}

void LobbyManager::SetLobby(Lobby aLobby)
{
    // The id is copied before the move empties the source. Unlike mConnectedLobby, it is kept when
    // ShutdownLobby drops the lobby.
    mLastLobbyId = aLobby.id;
    mConnectedLobby = std::move(aLobby);
}

// Throws when no lobby is held. The operations call it within their try, but WaitForLobbyOpen does
// not, so its caller needs a lobby first.
const Lobby& LobbyManager::HeldLobby() const
{
    if (!mConnectedLobby)
        throw std::runtime_error("no lobby is held");
    return *mConnectedLobby;
}

Task<> LobbyManager::JoinRelayAsClient()
{
    const Ref self = this;
    // The code is copied into the request before the wait, so a change of the held lobby meanwhile
    // does not affect it.
    const JoinAllocationRequest request{ValueOf(HeldLobby(), JOIN_CODE_KEY)};
    const RelayTicket ticket = co_await OnlineServices::Get().Send(request);
    self->SetTransportAsClient(ticket);
    StartNetwork(&NetworkManager::StartClient);
}

void LobbyManager::SetTransportAsHost(const RelayTicket& aAllocation)
{
    if (const Ref<NetworkManager> network = NetworkManager::Instance())
        network->SetTransport(MakeRelayTransport(aAllocation));
}

void LobbyManager::SetTransportAsClient(const RelayTicket& aAllocation)
{
    if (const Ref<NetworkManager> network = NetworkManager::Instance()) {
        network->SetTransport(MakeRelayTransport(aAllocation));
        // Set along with the transport, before StartNetwork starts the client. The host sets no
        // payload.
        network->SetConnectionPayload(std::to_string(AuthManager::currentPlayerAuth().lifeId));
    }
}

// Takes StartHost or StartClient as a member pointer, so both roles share one failure path: leave
// the lobby, then throw so that the caller's catch reports an error. ReasonFrom finds no service
// in this exception, so QuickJoinLobby does not try to leave the lobby a second time.
void LobbyManager::StartNetwork(bool (NetworkManager::*start)())
{
    // The player may have left the panel, and with it the session, while the services were answering.
    NetworkManager* network = NetworkManager::Instance();
    if (!network || network->Object().IsBeingDestroyed() || !(network->*start)()) {
        ShutdownLobby(false);
        throw std::runtime_error("the network did not start");
    }
}

} // namespace game
