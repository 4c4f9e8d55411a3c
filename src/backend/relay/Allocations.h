#pragma once

#include "backend/lobby/CodeMisses.h"
#include "backend/lobby/OnlineApi.h"
#include "engine/core/Clock.h"
#include "engine/net/messages/RelayLink.h"
#include "engine/net/messages/RelayMessages.h"

#include <set>

namespace backend {

/// How much of the relay one caller may take, and how fast.
struct AllocationLimits {
    std::size_t allocationsPerPlayer = 3;
    /// Dozens of players behind one network may each host a match.
    std::size_t allocationsPerAddress = 64;
    std::size_t allocations = 4000;
    /// Tickets handed out and not yet brought to the relay.
    std::size_t unusedTicketsPerPlayer = 2;
    std::size_t unusedTicketsPerAddress = 8;
    std::size_t unusedTicketsPerAllocation = 8;
    /// Connections at the relay that have not answered its accept yet, from one address with the tickets of one
    /// address share. An honest one answers within a round trip, and one that is turned away asks again a moment
    /// later. The sender's address is only what a connect says it is, so a stranger's tickets count apart from those
    /// of the players at the address that it writes in.
    int halfOpenPerAddress = 16;
    /// Join codes that named nothing: each may miss this many at once, and is given one more every so often.
    double missesPerPlayer = 10;
    double secondsPerPlayerMiss = 6;
    double missesPerAddress = 30;
    double secondsPerAddressMiss = 2;
    /// What one member may send on average, and at once. A match needs a few kilobytes a second.
    double bytesPerSecond = 32 * 1024;
    double burstBytes = 256 * 1024;
};

/// The relay's rules, with no socket in them: who may enter which allocation, and what is passed on to whom. An
/// allocation lasts for as long as its host is connected, and no longer than a lobby that names it, unless the host
/// deletes that lobby itself, as a quick match does when it starts. Not safe across threads.
///
/// Nobody may take more than a small share: each player and each address holds a few allocations and a few unused
/// tickets at most, a ticket that nobody brings is given up after a few seconds, a member that sends more than its
/// share of traffic is shown out, and a caller that keeps naming join codes that do not exist is refused for a while.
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

    using Limits = AllocationLimits;

    /// A connection that has shown no ticket is given up after this.
    static constexpr double kPatienceSeconds = 8;
    /// A ticket's answer may take as long as the game waits for it, and the game then has a while to bring it.
    static constexpr double kTicketPatienceSeconds = engine::kOnlineAnswerSeconds + engine::kRelayArrivalSeconds;
    /// The host asks for its join code and opens its lobby before it brings its ticket, and waits for each answer.
    static constexpr double kHostPatienceSeconds = 3 * engine::kOnlineAnswerSeconds + engine::kRelayArrivalSeconds;

    Allocations(const engine::Clock& clock, Network& network, Limits limits = {})
        : mClock(clock), mNetwork(network), mLimits(limits)
    {}

    /// These three throw `OnlineRefusal`. The tickets lack the relay's address.
    /// `lifeId` is the game account that the caller signed in to the services with, or 0 when that is not known.
    engine::RelayTicket Create(const OnlineCaller& caller, int maxConnections, std::int64_t lifeId = 0);
    std::string JoinCode(const OnlineCaller& caller, const std::string& allocationId) const;
    engine::RelayTicket Join(const OnlineCaller& caller, const std::string& joinCode, std::int64_t lifeId = 0);

    /// Whether a connection that comes with this tag may take a place at the relay.
    bool Expects(std::uint32_t tag) const { return mTickets.contains(tag); }
    /// The address share of the caller that was given the ticket of that tag; null when no live ticket has it.
    const std::string* ShareOf(std::uint32_t tag) const
    {
        const auto ticket = mTickets.find(tag);
        return ticket == mTickets.end() ? nullptr : &ticket->second.addressShare;
    }
    const Limits& Shares() const { return mLimits; }
    void OnConnected(Connection connection, std::uint32_t tag);
    void OnPacket(Connection connection, std::string_view bytes);
    void OnDisconnected(Connection connection);
    void DropOverdue();
    /// When a lobby lapses: the allocation of that join code ends with it, if that host made it.
    void EndHostedBy(const std::string& hostId, const std::string& joinCode);

    /// Whether the player is bound to the allocation of that join code now, as its host or with its own ticket.
    bool IsBound(const std::string& joinCode, const std::string& playerId) const;
    /// The lobby of that host that names the join code holds these players now: from now on nobody else is given a
    /// ticket to the allocation, or let in with one given before. The lobby of another host changes nothing.
    void HoldOnly(const std::string& joinCode, const std::string& hostId, const std::vector<std::string>& playerIds);
    /// The players bound now to the allocation of that join code, if that host made it: the host first.
    std::vector<std::string> BoundUnder(const std::string& joinCode, const std::string& hostId) const;

private:
    struct Ticket {
        std::string allocationId;
        std::string playerId;
        std::int64_t lifeId = 0;
        std::string addressShare;
        double issuedAt = 0;
        engine::relay_link::Seal seal;
        engine::relay_link::SealHold hold;
    };

    struct Allocation {
        std::string creatorId;
        std::string addressShare;
        std::string joinCode;
        std::size_t maxClients = 0;
        /// The tags of its tickets that nobody has brought yet. The creator's makes the host.
        std::uint32_t hostTag = 0;
        std::set<std::uint32_t> clientTags;
        std::optional<Connection> host;
        std::map<engine::RelayPeerId, Connection> clients;
        engine::RelayPeerId lastClientId = 0;
        /// Who the lobby that names it holds, once one does.
        std::optional<std::set<std::string>> members;
    };

    struct Member {
        std::string allocationId;
        engine::RelayPeerId id;
        /// Whose ticket it brought.
        std::string playerId;
        std::int64_t lifeId = 0;
        /// Bytes that it may still send now, as of `at`.
        double allowance = 0;
        double at = 0;
    };

    struct Stranger {
        double since = 0;
        std::uint32_t tag = 0;
    };

    engine::RelayTicket Issue(const std::string& allocationId, const OnlineCaller& caller, std::int64_t lifeId);
    void CheckUnusedTickets(const OnlineCaller& caller) const;
    void CheckMissesLeft(const OnlineCaller& caller);
    void CountMiss(const OnlineCaller& caller);
    bool Bind(Connection connection, std::uint32_t tag, const engine::RelayBind& bind);
    bool Spend(Member& member, std::size_t bytes);
    void Forward(const Member& sender, engine::ToRelay message);
    void Expel(Connection connection);
    void End(const std::string& allocationId);
    void Forget(std::uint32_t tag);

    const engine::Clock& mClock;
    Network& mNetwork;
    const Limits mLimits;
    std::map<std::string, Allocation> mAllocations;
    /// The allocation of each join code, for the lobbies' frequent questions of who is bound.
    std::map<std::string, std::string> mAllocationOfCode;
    /// The tickets not yet brought, by tag.
    std::map<std::uint32_t, Ticket> mTickets;
    std::map<Connection, Member> mMembers;
    std::map<Connection, Stranger> mStrangers;
    CodeMisses mMisses{{mLimits.missesPerPlayer, mLimits.secondsPerPlayerMiss},
                       {mLimits.missesPerAddress, mLimits.secondsPerAddressMiss}};
};

} // namespace backend
