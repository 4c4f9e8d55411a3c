/*
 * Keeps the relay's allocations and carries packets between each host and its clients. `Create`
 * and `Join` issue tickets; a new connection is a stranger until its first packet proves that it
 * holds one, and `Bind` then makes it a member whose packets `Forward` passes on. Tickets, members
 * and allocations refer to each other by tag, connection and id, and many lookups use `at`, so
 * entries have to be removed together, through `Forget`, `OnDisconnected` and `End`. Time limits
 * take effect only when `DropOverdue` is called.
 */
#include "backend/relay/Allocations.h"

#include "backend/accounts/Secrets.h"

#include <ranges>

namespace backend {

using namespace engine;

namespace {

constexpr int kMaxConnections = 4;
constexpr std::size_t kSecretBytes = 16;
constexpr RelayPeerId kHost = kHostClientId;

// Malformed bytes give an empty result instead of an exception, so `OnPacket` can ignore them from
// a member and close a stranger that sends them.
std::optional<ToRelay> Parse(std::string_view bytes)
{
    try {
        return FromWire<ToRelay>(bytes);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

RelayTicket Allocations::Create(const OnlineCaller& caller, int maxConnections, std::int64_t lifeId)
{
    if (maxConnections < 1 || maxConnections > kMaxConnections)
        throw OnlineRefusal{OnlineReason::ValidationError, "the number of connections is out of range"};
    const auto countWhere = [&](auto projection, const std::string& value) {
        return std::size_t(std::ranges::count(mAllocations | std::views::values, value, projection));
    };
    // All three limits are tested before anything is inserted, so a refusal leaves the tables as
    // they were.
    if (mAllocations.size() >= mLimits.allocations ||
        countWhere(&Allocation::creatorId, caller.playerId) >= mLimits.allocationsPerPlayer ||
        countWhere(&Allocation::addressShare, caller.addressShare) >= mLimits.allocationsPerAddress)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "there is no room for another allocation"};
    const std::string allocationId = RandomHex(kSecretBytes);
    Allocation& allocation = mAllocations[allocationId];
    allocation.creatorId = caller.playerId;
    allocation.addressShare = caller.addressShare;
    allocation.joinCode = RandomHex(kSecretBytes);
    mAllocationOfCode[allocation.joinCode] = allocationId;
    // The host takes one of the connections: a request for 4 leaves room for 3 clients, and a
    // request for 1 makes an allocation that no client can join.
    allocation.maxClients = maxConnections - 1;
    RelayTicket ticket = Issue(allocationId, caller, lifeId);
    // This tag is what tells the host's ticket from a client's, in `Bind`, in the ticket limits
    // and in `DropOverdue`. It is not added to `clientTags`.
    allocation.hostTag = relay_link::SealOf(ticket.key).tag;
    return ticket;
}

std::string Allocations::JoinCode(const OnlineCaller& caller, const std::string& allocationId) const
{
    const auto found = mAllocations.find(allocationId);
    // Someone else's allocation gets the same answer as one that does not exist, so the caller
    // can't tell the two apart.
    if (found == mAllocations.end() || found->second.creatorId != caller.playerId)
        throw OnlineRefusal{OnlineReason::AllocationNotFound, "the player has no such allocation"};
    return found->second.joinCode;
}

RelayTicket Allocations::Join(const OnlineCaller& caller, const std::string& joinCode, std::int64_t lifeId)
{
    // Checked before the lookup, so a caller who has used up its misses is refused even with a
    // right code. Only a code that finds nothing counts as a miss.
    CheckMissesLeft(caller);
    const auto found =
        std::ranges::find_if(mAllocations, [&](const auto& entry) { return entry.second.joinCode == joinCode; });
    if (found == mAllocations.end()) {
        CountMiss(caller);
        throw OnlineRefusal{OnlineReason::AllocationNotFound, "no allocation has that join code"};
    }
    Allocation& allocation = found->second;
    // `members` is empty until `HoldOnly` first sets it. Until then the join code alone is enough.
    if (allocation.members && !allocation.members->contains(caller.playerId))
        throw OnlineRefusal{OnlineReason::Forbidden, "the lobby of that allocation does not hold the player"};
    // A player who asks again gets a new ticket in place of the old one.
    const auto earlier = std::ranges::find_if(
        allocation.clientTags, [&](std::uint32_t tag) { return mTickets.at(tag).playerId == caller.playerId; });
    // Dropped before the limits are counted, so a player whose own ticket fills the last place can
    // still ask again.
    if (earlier != allocation.clientTags.end())
        Forget(*earlier);
    // Tickets do not reserve seats. With 3 seats and 2 clients bound, two players may both be
    // given tickets if the ticket limit allows it, so `Bind` checks for room again.
    if (allocation.clients.size() >= allocation.maxClients ||
        allocation.clientTags.size() >= mLimits.unusedTicketsPerAllocation)
        throw OnlineRefusal{OnlineReason::AllocationFull, "the allocation is full"};
    CheckUnusedTickets(caller);
    RelayTicket ticket = Issue(found->first, caller, lifeId);
    allocation.clientTags.insert(relay_link::SealOf(ticket.key).tag);
    return ticket;
}

RelayTicket Allocations::Issue(const std::string& allocationId, const OnlineCaller& caller, std::int64_t lifeId)
{
    RelayTicket ticket{{}, 0, allocationId, {}};
    relay_link::Seal seal;
    // The tag names the ticket to the relay before anything else does, so no two live ones share it, nor a ticket and
    // a connection that is still sealed with the tag of one brought before.
    do {
        ticket.key = RandomHex(kSecretBytes);
        // Tag 0 is skipped because `hostTag` is set to 0 to mean that the host's ticket has been
        // used.
        seal = relay_link::SealOf(ticket.key);
    } while (seal.tag == 0 || mTickets.contains(seal.tag) || relay_link::SealHold::Of(seal.tag));
    mTickets[seal.tag] = {allocationId, caller.playerId,           lifeId, caller.addressShare, mClock.RealSeconds(),
                          seal,         relay_link::SealHold(seal)};
    return ticket;
}

void Allocations::CheckUnusedTickets(const OnlineCaller& caller) const
{
    // A host's ticket is counted with its allocation.
    const auto unused = [&](auto projection, const std::string& value) {
        // `at` relies on no ticket outliving its allocation, which `End` ensures by forgetting the
        // host's and the clients' tickets.
        return std::size_t(std::ranges::count_if(mTickets | std::views::values, [&](const Ticket& ticket) {
            return std::invoke(projection, ticket) == value &&
                   mAllocations.at(ticket.allocationId).hostTag != ticket.seal.tag;
        }));
    };
    if (unused(&Ticket::playerId, caller.playerId) >= mLimits.unusedTicketsPerPlayer ||
        unused(&Ticket::addressShare, caller.addressShare) >= mLimits.unusedTicketsPerAddress)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "too many tickets are waiting to be used"};
}

void Allocations::CheckMissesLeft(const OnlineCaller& caller)
{
    if (!mMisses.MayTry(caller, mClock.RealSeconds()))
        throw OnlineRefusal{OnlineReason::TooManyRequests, "too many join codes that named nothing"};
}

void Allocations::CountMiss(const OnlineCaller& caller)
{
    mMisses.Count(caller, mClock.RealSeconds());
}

void Allocations::OnConnected(Connection connection, std::uint32_t tag)
{
    // The tag is kept for `Bind`, which looks up the ticket by it, and the time for `DropOverdue`,
    // which expels a stranger that stays silent.
    mStrangers[connection] = {mClock.RealSeconds(), tag};
}

void Allocations::OnPacket(Connection connection, std::string_view bytes)
{
    if (const auto member = mMembers.find(connection); member != mMembers.end()) {
        // The bytes are paid for before they are parsed, so malformed packets use up the allowance
        // too.
        if (!Spend(member->second, bytes.size()))
            Expel(connection);
        else if (std::optional<ToRelay> message = Parse(bytes))
            Forward(member->second, *std::move(message));
    } else if (const auto stranger = mStrangers.extract(connection)) {
        std::optional<ToRelay> message = Parse(bytes);
        const RelayBind* bind = message ? std::get_if<RelayBind>(&*message) : nullptr;
        if (!bind || !Bind(connection, stranger.mapped().tag, *bind))
            mNetwork.Close(connection);
    }
}

bool Allocations::Bind(Connection connection, std::uint32_t tag, const RelayBind& bind)
{
    // The tag finds the ticket, but the packet must also name the ticket's allocation and prove
    // knowledge of its seal. A failed proof leaves the ticket usable by its owner.
    const auto ticket = mTickets.find(tag);
    if (ticket == mTickets.end() || ticket->second.allocationId != bind.allocationId ||
        !relay_link::IsBindProof(ticket->second.seal, bind.proof))
        return false;
    // Copied out because `Forget` destroys the ticket. From there on the ticket is spent, even if
    // the allocation turns out to be full.
    const std::string playerId = ticket->second.playerId;
    const std::int64_t lifeId = ticket->second.lifeId;
    Allocation& allocation = mAllocations.at(bind.allocationId);
    Forget(tag);
    const Member member{bind.allocationId, kHost, playerId, lifeId, mLimits.burstBytes, mClock.RealSeconds()};

    if (tag == allocation.hostTag) {
        allocation.hostTag = 0;
        allocation.host = connection;
        mMembers[connection] = member;
        mNetwork.Send(connection, RelayBound{kHost});
        // Clients that bound before the host have had no answer yet. For each, the host is sent
        // the news of the peer before the client is told that it is bound.
        for (const auto& [id, waiting] : allocation.clients) {
            const Member& client = mMembers.at(waiting);
            mNetwork.Send(connection, RelayPeerJoined{id, client.playerId, client.lifeId});
            mNetwork.Send(waiting, RelayBound{id});
        }
        return true;
    }

    // Ids only count up within an allocation, so a late packet for a client that has left can't
    // reach a newer one. Once the largest id is given out, no more clients are let in.
    if (allocation.clients.size() >= allocation.maxClients ||
        allocation.lastClientId == std::numeric_limits<RelayPeerId>::max())
        return false;
    const RelayPeerId id = ++allocation.lastClientId;
    allocation.clients[id] = connection;
    mMembers[connection] = member;
    mMembers[connection].id = id;
    // Without a host the client stays bound but untold; the host's own `Bind` sends both messages
    // later.
    if (allocation.host) {
        mNetwork.Send(*allocation.host, RelayPeerJoined{id, playerId, lifeId});
        mNetwork.Send(connection, RelayBound{id});
    }
    return true;
}

// The allowance refills with time up to `burstBytes`, and each packet is taken off it. With a
// burst of 1000 and 100 bytes a second, a member with 200 left has 500 after 3 seconds: a packet
// of 500 leaves 0 and passes, one of 501 gives false. A packet larger than the burst fails however
// long the member has waited.
bool Allocations::Spend(Member& member, std::size_t bytes)
{
    const double now = mClock.RealSeconds();
    member.allowance = std::min(mLimits.burstBytes, member.allowance + (now - member.at) * mLimits.bytesPerSecond);
    member.at = now;
    member.allowance -= double(bytes);
    return member.allowance >= 0;
}

void Allocations::Forward(const Member& sender, ToRelay message)
{
    const Allocation& allocation = mAllocations.at(sender.allocationId);
    if (auto* data = std::get_if<RelayData>(&message)) {
        // The addressee is read and replaced by the sender's id in one step, so the receiver sees
        // who sent the data and a sender can't pose as another. Data from one client to another,
        // or to a host that has yet to bind, is dropped.
        const RelayPeerId addressee = std::exchange(data->peer, sender.id);
        if (sender.id == kHost && allocation.clients.contains(addressee))
            mNetwork.Send(allocation.clients.at(addressee), std::move(*data));
        else if (sender.id != kHost && addressee == kHost && allocation.host)
            mNetwork.Send(*allocation.host, std::move(*data));
    } else if (const auto* drop = std::get_if<RelayDropPeer>(&message)) {
        // Only the host may drop a peer. As the host is not among `clients`, it can't expel itself
        // here, and `sender` stays valid.
        if (sender.id == kHost && allocation.clients.contains(drop->peer))
            Expel(allocation.clients.at(drop->peer));
    }
}

void Allocations::Expel(Connection connection)
{
    // The tables are cleared before the connection is closed, so a disconnection reported because
    // of `Close` finds nothing left to undo.
    OnDisconnected(connection);
    mNetwork.Close(connection);
}

void Allocations::OnDisconnected(Connection connection)
{
    mStrangers.erase(connection);
    // The extracted node keeps the member alive to the end of the method, while lookups no longer
    // find it. A connection that is not a member stops here.
    const auto gone = mMembers.extract(connection);
    if (!gone)
        return;
    const Member& member = gone.mapped();
    if (member.id == kHost) {
        // The host's connection is already gone, so it is cleared to keep `End` from closing it
        // again. An allocation does not outlive its host: `End` closes its clients too.
        mAllocations.at(member.allocationId).host.reset();
        End(member.allocationId);
        return;
    }
    Allocation& allocation = mAllocations.at(member.allocationId);
    allocation.clients.erase(member.id);
    if (allocation.host)
        mNetwork.Send(*allocation.host, RelayPeerLeft{member.id});
}

void Allocations::End(const std::string& allocationId)
{
    // The allocation leaves the table first but lives on in the node until the method returns. A
    // second call for the same id does nothing.
    const auto ended = mAllocations.extract(allocationId);
    if (!ended)
        return;
    Allocation& allocation = ended.mapped();
    mAllocationOfCode.erase(allocation.joinCode);
    for (const std::uint32_t tag : std::set(allocation.clientTags))
        Forget(tag);
    // Does nothing if the host has bound, since `hostTag` is then 0 and no ticket has that tag.
    Forget(allocation.hostTag);
    for (const auto& [id, connection] : allocation.clients) {
        // Erased before closing, so that `OnDisconnected` would not take this for a client leaving
        // and look up an allocation that is no longer there.
        mMembers.erase(connection);
        mNetwork.Close(connection);
    }
    if (allocation.host) {
        mMembers.erase(*allocation.host);
        mNetwork.Close(*allocation.host);
    }
}

void Allocations::Forget(std::uint32_t tag)
{
    // An unknown or spent tag is ignored. The allocation's `hostTag` is left as it is, and a
    // `hostTag` without a ticket is how `DropOverdue` knows that a host can no longer come.
    const auto ticket = mTickets.extract(tag);
    if (!ticket)
        return;
    if (const auto allocation = mAllocations.find(ticket.mapped().allocationId); allocation != mAllocations.end())
        allocation->second.clientTags.erase(tag);
}

void Allocations::EndHostedBy(const std::string& hostId, const std::string& joinCode)
{
    const auto found = std::ranges::find_if(mAllocations, [&](const auto& entry) {
        // The code must belong to an allocation that this host created, so naming another player's
        // code ends nothing.
        return entry.second.joinCode == joinCode && entry.second.creatorId == hostId;
    });
    if (found != mAllocations.end())
        End(found->first);
}

// A ticket alone does not count; the player must have bound with it. A client that is still
// waiting for the host does count.
bool Allocations::IsBound(const std::string& joinCode, const std::string& playerId) const
{
    const auto code = mAllocationOfCode.find(joinCode);
    if (code == mAllocationOfCode.end())
        return false;
    const Allocation& allocation = mAllocations.at(code->second);
    const auto holds = [&](const Connection& connection) {
        const auto member = mMembers.find(connection);
        return member != mMembers.end() && member->second.playerId == playerId;
    };
    return (allocation.host && holds(*allocation.host)) ||
           std::ranges::any_of(allocation.clients | std::views::values, holds);
}

void Allocations::HoldOnly(const std::string& joinCode, const std::string& hostId,
                           const std::vector<std::string>& playerIds)
{
    const auto code = mAllocationOfCode.find(joinCode);
    if (code == mAllocationOfCode.end())
        return;
    Allocation& allocation = mAllocations.at(code->second);
    if (allocation.creatorId != hostId)
        return;
    // Replaces the earlier list, and `Join` refuses everyone outside it from now on. Clients that
    // are already bound stay connected.
    allocation.members.emplace(playerIds.begin(), playerIds.end());
    // Walks a copy because `Forget` erases from `clientTags`. The host's ticket is not in that
    // set, so it is kept whatever the list holds.
    for (const std::uint32_t tag : std::set(allocation.clientTags)) {
        if (!allocation.members->contains(mTickets.at(tag).playerId))
            Forget(tag);
    }
}

std::vector<std::string> Allocations::BoundUnder(const std::string& joinCode, const std::string& hostId) const
{
    std::vector<std::string> bound;
    const auto code = mAllocationOfCode.find(joinCode);
    // An unknown code and another player's allocation both give an empty list. Otherwise the host,
    // if bound, comes first.
    if (code == mAllocationOfCode.end() || mAllocations.at(code->second).creatorId != hostId)
        return bound;
    const Allocation& allocation = mAllocations.at(code->second);
    if (allocation.host)
        bound.push_back(mMembers.at(*allocation.host).playerId);
    for (const Connection connection : allocation.clients | std::views::values)
        bound.push_back(mMembers.at(connection).playerId);
    return bound;
}

void Allocations::DropOverdue()
{
    const double now = mClock.RealSeconds();
    mMisses.ForgetRecovered(now);
    // A copy, because `Expel` erases from `mStrangers`.
    for (const auto& [connection, stranger] : std::map(mStrangers)) {
        if (stranger.since < now - kPatienceSeconds)
            Expel(connection);
    }
    // Gathered first and forgotten afterwards, since `Forget` erases from the map being walked.
    std::vector<std::uint32_t> unused;
    for (const auto& [tag, ticket] : mTickets) {
        const bool isHosts = mAllocations.at(ticket.allocationId).hostTag == tag;
        if (ticket.issuedAt < now - (isHosts ? kHostPatienceSeconds : kTicketPatienceSeconds))
            unused.push_back(tag);
    }
    for (const std::uint32_t tag : unused)
        Forget(tag);
    std::vector<std::string> abandoned;
    for (const auto& [id, allocation] : mAllocations) {
        // True once the host's ticket has run out unused. Tickets are dropped above, so such an
        // allocation ends in the same call, and clients waiting in it are closed. A host that
        // bound and left has ended its allocation already, in `OnDisconnected`.
        if (!allocation.host && !mTickets.contains(allocation.hostTag))
            abandoned.push_back(id);
    }
    for (const std::string& id : abandoned)
        End(id);
}

} // namespace backend
