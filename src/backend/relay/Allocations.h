#pragma once

#include "backend/lobby/OnlineApi.h"
#include "engine/core/Clock.h"
#include "engine/net/messages/RelayMessages.h"

#include <set>

namespace backend {

/// The relay's rules, with no socket in them: who may enter which allocation, and what is passed on to whom. An
/// allocation lasts for as long as its host is connected, whatever becomes of a lobby. Not safe across threads.
class Allocations {
public:
    /// Names a connection for as long as it lasts.
    using Connection = int;

    class Network {
    public:
        virtual ~Network() = default;
        virtual void Send(Connection to, const engine::FromRelay& message) = 0;
        /// After what was sent has gone out. Nothing more is heard of the connection.
        virtual void Close(Connection connection) = 0;
    };

    /// An allocation whose host has not come, and a connection that has shown no ticket, are given up after this.
    static constexpr double kPatienceSeconds = 30;

    Allocations(const engine::Clock& clock, Network& network) : mClock(clock), mNetwork(network) {}

    /// These three throw `OnlineRefusal`. The tickets lack the relay's address.
    engine::RelayTicket Create(const std::string& playerId, int maxConnections);
    std::string JoinCode(const std::string& playerId, const std::string& allocationId) const;
    engine::RelayTicket Join(const std::string& playerId, const std::string& joinCode);

    void OnConnected(Connection connection);
    void OnPacket(Connection connection, std::string_view bytes);
    void OnDisconnected(Connection connection);
    void DropOverdue();

    /// Whether the player has bound to the allocation of that join code, as its host or with its own ticket.
    bool HasArrived(const std::string& joinCode, const std::string& playerId) const;

private:
    struct Allocation {
        std::string creatorId;
        std::string joinCode;
        std::size_t maxClients = 0;
        double createdAt = 0;
        /// The hashes of the keys not yet used, by player. The creator's makes the host.
        std::string hostKeyHash;
        std::map<std::string, std::string> clientKeyHashes;
        std::optional<Connection> host;
        std::map<engine::RelayPeerId, Connection> clients;
        engine::RelayPeerId lastClientId = 0;
        /// Everyone who has bound, whether still here or not.
        std::set<std::string> arrived;
    };

    struct Member {
        std::string allocationId;
        engine::RelayPeerId id;
    };

    bool Bind(Connection connection, const engine::RelayBind& bind);
    void Forward(const Member& sender, engine::ToRelay message);
    void Expel(Connection connection);
    void End(const std::string& allocationId);

    const engine::Clock& mClock;
    Network& mNetwork;
    std::map<std::string, Allocation> mAllocations;
    std::map<Connection, Member> mMembers;
    /// When each came.
    std::map<Connection, double> mStrangers;
};

} // namespace backend
