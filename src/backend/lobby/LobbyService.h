#pragma once

#include "backend/lobby/CodeMisses.h"
#include "backend/lobby/OnlineApi.h"
#include "engine/core/Clock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backend {

/// The lobbies in which players meet. They live in memory, for as long as their hosts send heartbeats. Safe on any
/// thread; an operation that is refused throws `OnlineRefusal`.
///
/// Nobody may take more than a small share of the table: each player and each address hosts a few lobbies at most,
/// and holds a few seats at most that it has not used yet. A host must reach the relay that its lobby names within
/// `kHostArrivalSeconds`, and a member that lobby's relay within `kArrivalSeconds`, or the lobby ends or the seat is
/// given up. In a public lobby whose match has yet to start, a member who leaves the relay has `kReturnSeconds` to
/// come back. A timer of its own looks for who has come and who has gone, whatever the players ask meanwhile.
class LobbyService {
public:
    /// Three missed heartbeats.
    static constexpr double kExpirySeconds = 50;
    /// The host binds to the relay once the lobby's answer is in, which may take as long as the game waits for it.
    static constexpr double kHostArrivalSeconds = engine::kOnlineAnswerSeconds + engine::kRelayArrivalSeconds;
    /// A member asks the relay for a ticket once the lobby's answer is in, and binds once the relay's answer is in.
    static constexpr double kArrivalSeconds = 2 * engine::kOnlineAnswerSeconds + engine::kRelayArrivalSeconds;
    /// A member that has left does not come back to the same seat, and a seat held for nobody is free again soon.
    static constexpr double kReturnSeconds = 8;
    /// How often the relay is asked who has arrived.
    static constexpr double kArrivalCheckSeconds = 0.25;
    /// An address is shared by dozens of players behind one network, each of whom hosts one lobby at a time.
    static constexpr std::size_t kLobbiesPerPlayer = 3;
    static constexpr std::size_t kLobbiesPerAddress = 64;
    /// Seats taken in other players' lobbies and not yet used.
    static constexpr std::size_t kUnusedSeatsPerPlayer = 2;
    static constexpr std::size_t kUnusedSeatsPerAddress = 32;
    /// Codes that found no lobby: each may miss this many at once, and is given one more miss every so many seconds.
    static constexpr double kMissesPerPlayer = 10;
    static constexpr double kSecondsPerPlayerMiss = 6;
    static constexpr double kMissesPerAddress = 30;
    static constexpr double kSecondsPerAddressMiss = 2;

    /// Whether a player is bound to the relay allocation of a join code now, as its host or with a ticket of its own.
    using Arrival = std::function<bool(const std::string& joinCode, const std::string& playerId)>;

    /// `onMatchStart` gets a lobby each time its state turns to "in progress", with the members it has then. Without
    /// `hasArrived`, every host and member counts as having reached the relay.
    LobbyService(const engine::Clock& clock, std::function<void(const engine::Lobby&)> onMatchStart,
                 Arrival hasArrived = {});

    void AddRoutes(HttpServer& server);
    /// Told, while the lobbies are locked, of each lobby that ends because its host has stopped its heartbeats or
    /// never came, with that host and the lobby's relay join code. A host that deletes its lobby may still be
    /// playing through that relay.
    void OnLobbyLapsed(std::function<void(const std::string& hostId, const std::string& joinCode)> lapsed)
    {
        mOnLobbyLapsed = std::move(lapsed);
    }
    /// Told, while the lobbies are locked, of a lobby each time its members or its data may have changed, so that
    /// its relay lets in only those whom it holds.
    void OnMembersChanged(std::function<void(const engine::Lobby&)> changed) { mOnMembersChanged = std::move(changed); }
    /// Starts the timer that calls `Sweep`. It ends with the service.
    void Start();
    /// Ends the lobbies whose hosts have stopped their heartbeats or never came, and gives up the seats that nobody
    /// came to or came back to.
    void Sweep();

    engine::Lobby Create(const OnlineCaller& caller, const engine::CreateLobbyRequest& request);
    engine::Lobby QuickJoin(const OnlineCaller& caller, const engine::QuickJoinRequest& request);
    engine::Lobby JoinByCode(const OnlineCaller& caller, const engine::JoinLobbyByCodeRequest& request);
    engine::Lobby Reconnect(const OnlineCaller& caller, const engine::ReconnectToLobbyRequest& request);
    engine::Lobby Get(const OnlineCaller& caller, const engine::GetLobbyRequest& request);
    engine::Lobby Update(const OnlineCaller& caller, const engine::UpdateLobbyRequest& request);
    engine::NoAnswer Heartbeat(const OnlineCaller& caller, const engine::LobbyHeartbeatRequest& request);
    engine::NoAnswer Delete(const OnlineCaller& caller, const engine::DeleteLobbyRequest& request);
    engine::NoAnswer RemovePlayer(const OnlineCaller& caller, const engine::RemoveLobbyPlayerRequest& request);
    std::vector<std::string> Joined(const OnlineCaller& caller, const engine::JoinedLobbiesRequest&);

private:
    struct UnusedSeat {
        /// When it is given up unless its player has come.
        double until = 0;
        std::string addressShare;
    };

    struct LiveLobby : engine::Lobby {
        double lastHeartbeat = 0;
        double createdAt = 0;
        std::string hostAddressShare;
        bool hostArrived = false;
        /// The members that have yet to reach the relay, by player id.
        std::map<std::string, UnusedSeat> unusedSeats;
        /// Those that have reached it.
        std::map<std::string, UnusedSeat> usedSeats;
    };

    [[nodiscard]] std::unique_lock<std::mutex> Lock();
    void ForgetAbsentees(double now);
    void CheckMissesLeft(const OnlineCaller& caller);
    void CountMiss(const OnlineCaller& caller);
    LiveLobby& Find(const std::string& lobbyId);
    LiveLobby& FindHosted(const OnlineCaller& caller, const std::string& lobbyId);
    std::string UnusedCode() const;
    void Admit(LiveLobby& lobby, const OnlineCaller& caller);
    void RemoveMember(LiveLobby& lobby, const std::string& playerId);
    void Lapse(const std::string& lobbyId);
    /// Every lobby ends here.
    void Erase(const std::string& lobbyId);
    void Touch(LiveLobby& lobby) const;
    /// After its members have changed, or its relay.
    void Changed(LiveLobby& lobby);

    const engine::Clock& mClock;
    std::function<void(const engine::Lobby&)> mOnMatchStart;
    Arrival mHasArrived;
    std::function<void(const std::string&, const std::string&)> mOnLobbyLapsed;
    std::function<void(const engine::Lobby&)> mOnMembersChanged;
    CodeMisses mMisses{{kMissesPerPlayer, kSecondsPerPlayerMiss}, {kMissesPerAddress, kSecondsPerAddressMiss}};
    std::mutex mMutex;
    /// Oldest first.
    std::vector<LiveLobby> mLobbies;
    std::jthread mSweeper;
};

} // namespace backend
