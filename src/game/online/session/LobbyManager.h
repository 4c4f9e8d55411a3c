#pragma once

#include "engine/net/messages/OnlineMessages.h"
#include "game/app/BFManager.h"

namespace engine {
class NetworkManager;
} // namespace engine

namespace game {

/// Finds, creates, joins and leaves lobbies, and starts the session's network over their relay. No operation throws:
/// each logs its failure and reports it. Await one before starting the next.
class LobbyManager final : public BFManager<LobbyManager> {
public:
    enum class LobbyResult {
        Success,
        ErrorUnspecificed,
        ErrorLobbyNotFound,
        ErrorVersionMismatch,
        ErrorGameInProgress,
        ErrorGameFull,
        ErrorConnection,
        /// The lobby service holds as many lobbies as it gives the player's network.
        ErrorTooManyLobbies,
    };
    enum class LobbyState { Open, InProgress, NONE };

    static constexpr const char* JOIN_CODE_KEY = "j";
    static constexpr const char* BRACKET_KEY = "b";
    static constexpr const char* STATUS_KEY = "s";
    static constexpr const char* VERSION_KEY = "v";
    static constexpr const char* ENVIRONMENT_KEY = "e";

    /// It stays after the lobby is left, for the match report.
    std::string mLastLobbyId;

    /// `ErrorUnspecificed`, with no lobby held, when the bracket has no open lobby. The excluded lobbies are passed
    /// over, as those whose hosts have turned the player away.
    Task<LobbyResult> QuickJoinLobby(int aBracket, std::vector<std::string> aExcludedLobbyIds = {});
    Task<LobbyResult> CreateLobby(bool aPrivate);
    Task<LobbyResult> JoinLobbyWithCode(std::string aCode);
    /// Brings the held friends' lobby together again after a match, over a new relay allocation.
    Task<LobbyResult> ReconnectToLobbyWithCode();
    Task<LobbyResult> UpdateLobbyToPublic();
    Task<LobbyResult> UpdateLobbyState(LobbyState aLobbyState);
    /// Polls the held lobby for up to 30 s, and says whether its host has reopened it.
    void WaitForLobbyOpen(Callback<bool> aCallback);
    /// Deletes or leaves the held lobby, which is forgotten before this returns. With none held, `aCleanAllLobbies`
    /// leaves every lobby that the player is still a member of.
    Task<> ShutdownLobby(bool aCleanAllLobbies = false);
    void RemovePlayerFromLobby(const std::string& aServicesPlayerId, const std::string& aOverrideLobbyId = {});

    bool HasLobby() const { return mConnectedLobby.has_value(); }
    bool IsLobbyHost() const;
    /// The code that a friend types; empty with no lobby.
    std::string GetLobbyJoinCode() const { return HasLobby() ? mConnectedLobby->code : ""; }
    /// Players meet only when this is the same: the app's version and its content folder.
    static std::string GetVersion();

private:
    void OnDestroy() override;

    void SetLobby(Lobby aLobby);
    const Lobby& HeldLobby() const;
    /// Sends a request that a lobby answers, and holds that lobby. It throws if this manager is gone by then.
    template <class Request>
    Task<> Hold(Request request);
    Task<LobbyResult> UpdateLobby(UpdateLobbyRequest request, const char* operation);

    Task<> JoinRelayAsClient();
    void SetTransportAsHost(const RelayTicket& aAllocation);
    void SetTransportAsClient(const RelayTicket& aAllocation);
    /// When it fails, it leaves the lobby and throws.
    void StartNetwork(bool (NetworkManager::*start)());

    Sequence HeartbeatLobbyCoroutine(std::string aLobbyId, double aWaitTimeSeconds);
    Sequence WaitForLobbyOpenCoroutine(std::string aLobbyId, double aWaitTimeSeconds, Callback<bool> aCallback);

    std::optional<Lobby> mConnectedLobby;
};
BOOST_DESCRIBE_STRUCT(LobbyManager, (Component), ())

} // namespace game
