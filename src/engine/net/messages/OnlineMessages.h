#pragma once

// The HTTP side of the online services. Every request is a POST of plain JSON to its `kPath` under the services'
// address, with the player's secret as a bearer token. The answer is its `Answer`, or an `OnlineFailure` with a status
// other than 200.

#include "engine/core/Reflect.h"

namespace engine {

/// How long the game waits for each answer of the online services. The services reckon how long to wait for a game
/// that is on its way from this.
inline constexpr double kOnlineAnswerSeconds = 10;
/// How long a game that holds its relay ticket waits to be let in and seated, as the client configuration's
/// `TW_clientMatchmakingNoPlayerInfoTimeoutSeconds` has it.
inline constexpr double kRelayArrivalSeconds = 5;

enum class OnlineReason {
    ValidationError = 16000,
    LobbyNotFound = 16001,
    AlreadyHost = 16003,
    LobbyFull = 16004,
    NoOpenLobbies = 16006,
    InvalidJoinCode = 16010,
    AllocationNotFound = 15001,
    AllocationFull = 15004,
    Unauthorized = 16401,
    Forbidden = 16403,
    TooManyRequests = 16429,
    /// The service was not reached. Never sent.
    NetworkError = 16998,
    Unknown = 16999,
};

struct OnlineFailure {
    OnlineReason reason = OnlineReason::Unknown;
    std::string detail;
};
BOOST_DESCRIBE_STRUCT(OnlineFailure, (), (reason, detail))

struct NoAnswer {};
BOOST_DESCRIBE_STRUCT(NoAnswer, (), ())

struct OnlineIdentity {
    /// At most 29 bytes, and the same for as long as the secret is.
    std::string playerId;
};
BOOST_DESCRIBE_STRUCT(OnlineIdentity, (), (playerId))

struct SignInRequest {
    static constexpr std::string_view kPath = "auth/anonymous";
    static constexpr std::size_t kMinSecretLength = 32;
    using Answer = OnlineIdentity;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (), ())

/// The column under which quick join can find a lobby's value. The numeric ones hold whole numbers.
enum class LobbyIndex { None, N1, N2, N3, N4, N5, S1, S2, S3, S4, S5 };

/// One value of a lobby's data, public to whoever can see the lobby.
struct LobbyValue {
    std::string value;
    LobbyIndex index = LobbyIndex::None;
};
BOOST_DESCRIBE_STRUCT(LobbyValue, (), (value, index))

using LobbyData = std::map<std::string, LobbyValue>;

struct Lobby {
    std::string id;
    /// What a friend types to join.
    std::string code;
    std::string name;
    std::string hostId;
    int maxPlayers = 0;
    bool isPrivate = false;
    DateTime lastUpdated;
    std::vector<std::string> playerIds;
    LobbyData data;
};
BOOST_DESCRIBE_STRUCT(Lobby, (), (id, code, name, hostId, maxPlayers, isPrivate, lastUpdated, playerIds, data))

struct CreateLobbyRequest {
    static constexpr std::string_view kPath = "lobby/create";
    using Answer = Lobby;

    std::string name;
    int maxPlayers = 0;
    bool isPrivate = false;
    LobbyData data;
};
BOOST_DESCRIBE_STRUCT(CreateLobbyRequest, (), (name, maxPlayers, isPrivate, data))

/// Joins the newest public lobby with room that holds each of the values under its index, and is none of those
/// excluded: the lobbies whose hosts have just turned the player away.
struct QuickJoinRequest {
    static constexpr std::string_view kPath = "lobby/quickjoin";
    using Answer = Lobby;

    std::vector<LobbyValue> filters;
    std::vector<std::string> excludedLobbyIds;
};
BOOST_DESCRIBE_STRUCT(QuickJoinRequest, (), (filters, excludedLobbyIds))

struct JoinLobbyByCodeRequest {
    static constexpr std::string_view kPath = "lobby/joinbycode";
    using Answer = Lobby;

    std::string code;
};
BOOST_DESCRIBE_STRUCT(JoinLobbyByCodeRequest, (), (code))

/// For a player who is still a member.
struct ReconnectToLobbyRequest {
    static constexpr std::string_view kPath = "lobby/reconnect";
    using Answer = Lobby;

    std::string lobbyId;
};
BOOST_DESCRIBE_STRUCT(ReconnectToLobbyRequest, (), (lobbyId))

/// Only its members see a private lobby.
struct GetLobbyRequest {
    static constexpr std::string_view kPath = "lobby/get";
    using Answer = Lobby;

    std::string lobbyId;
};
BOOST_DESCRIBE_STRUCT(GetLobbyRequest, (), (lobbyId))

/// Host only. The values are merged into the lobby's.
struct UpdateLobbyRequest {
    static constexpr std::string_view kPath = "lobby/update";
    using Answer = Lobby;

    std::string lobbyId;
    Nullable<bool> isPrivate;
    LobbyData data;
};
BOOST_DESCRIBE_STRUCT(UpdateLobbyRequest, (), (lobbyId, isPrivate, data))

/// Host only. A lobby that gets none expires.
struct LobbyHeartbeatRequest {
    static constexpr std::string_view kPath = "lobby/heartbeat";
    using Answer = NoAnswer;

    std::string lobbyId;
};
BOOST_DESCRIBE_STRUCT(LobbyHeartbeatRequest, (), (lobbyId))

/// Host only.
struct DeleteLobbyRequest {
    static constexpr std::string_view kPath = "lobby/delete";
    using Answer = NoAnswer;

    std::string lobbyId;
};
BOOST_DESCRIBE_STRUCT(DeleteLobbyRequest, (), (lobbyId))

/// A member removes itself, the host anybody. A lobby ends when its host leaves.
struct RemoveLobbyPlayerRequest {
    static constexpr std::string_view kPath = "lobby/removeplayer";
    using Answer = NoAnswer;

    std::string lobbyId;
    std::string playerId;
};
BOOST_DESCRIBE_STRUCT(RemoveLobbyPlayerRequest, (), (lobbyId, playerId))

struct JoinedLobbiesRequest {
    static constexpr std::string_view kPath = "lobby/joined";
    /// The lobbies' ids.
    using Answer = std::vector<std::string>;
};
BOOST_DESCRIBE_STRUCT(JoinedLobbiesRequest, (), ())

/// What lets one peer into one allocation, once.
struct RelayTicket {
    std::string address;
    std::uint16_t port = 0;
    std::string allocationId;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(RelayTicket, (), (address, port, allocationId, key))

/// Answered with the host's ticket.
struct CreateAllocationRequest {
    static constexpr std::string_view kPath = "relay/allocate";
    using Answer = RelayTicket;

    /// The host counts as one.
    int maxConnections = 0;
};
BOOST_DESCRIBE_STRUCT(CreateAllocationRequest, (), (maxConnections))

/// Only for the player who made the allocation.
struct RelayJoinCodeRequest {
    static constexpr std::string_view kPath = "relay/joincode";
    using Answer = std::string;

    std::string allocationId;
};
BOOST_DESCRIBE_STRUCT(RelayJoinCodeRequest, (), (allocationId))

struct JoinAllocationRequest {
    static constexpr std::string_view kPath = "relay/join";
    using Answer = RelayTicket;

    std::string joinCode;
};
BOOST_DESCRIBE_STRUCT(JoinAllocationRequest, (), (joinCode))

} // namespace engine
