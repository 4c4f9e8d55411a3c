#include "backend/relay/Allocations.h"

#include "backend/accounts/Secrets.h"

namespace backend {

using namespace engine;

namespace {

constexpr std::size_t kMaxAllocations = 4000;
constexpr int kMaxConnections = 4;
constexpr std::size_t kMaxUnusedKeys = 32;
constexpr std::size_t kSecretBytes = 16;
constexpr RelayPeerId kHost = kHostClientId;

std::optional<ToRelay> Parse(std::string_view bytes)
{
    try {
        return FromWire<ToRelay>(bytes);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

RelayTicket Allocations::Create(const std::string& playerId, int maxConnections)
{
    if (maxConnections < 1 || maxConnections > kMaxConnections)
        throw OnlineRefusal{OnlineReason::ValidationError, "the number of connections is out of range"};
    if (mAllocations.size() >= kMaxAllocations)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "there is no room for another allocation"};
    const RelayTicket ticket{{}, 0, RandomHex(kSecretBytes), RandomHex(kSecretBytes)};
    Allocation& allocation = mAllocations[ticket.allocationId];
    allocation.creatorId = playerId;
    allocation.joinCode = RandomHex(kSecretBytes);
    allocation.maxClients = maxConnections - 1;
    allocation.createdAt = mClock.RealSeconds();
    allocation.hostKeyHash = HashToken(ticket.key);
    return ticket;
}

std::string Allocations::JoinCode(const std::string& playerId, const std::string& allocationId) const
{
    const auto found = mAllocations.find(allocationId);
    if (found == mAllocations.end() || found->second.creatorId != playerId)
        throw OnlineRefusal{OnlineReason::AllocationNotFound, "the player has no such allocation"};
    return found->second.joinCode;
}

RelayTicket Allocations::Join(const std::string& playerId, const std::string& joinCode)
{
    const auto found =
        std::ranges::find_if(mAllocations, [&](const auto& entry) { return entry.second.joinCode == joinCode; });
    if (found == mAllocations.end())
        throw OnlineRefusal{OnlineReason::AllocationNotFound, "no allocation has that join code"};
    Allocation& allocation = found->second;
    if (allocation.clients.size() >= allocation.maxClients || allocation.clientKeyHashes.size() >= kMaxUnusedKeys)
        throw OnlineRefusal{OnlineReason::AllocationFull, "the allocation is full"};
    const RelayTicket ticket{{}, 0, found->first, RandomHex(kSecretBytes)};
    allocation.clientKeyHashes[playerId] = HashToken(ticket.key);
    return ticket;
}

void Allocations::OnConnected(Connection connection)
{
    mStrangers[connection] = mClock.RealSeconds();
}

void Allocations::OnPacket(Connection connection, std::string_view bytes)
{
    std::optional<ToRelay> message = Parse(bytes);
    if (const auto member = mMembers.find(connection); member != mMembers.end()) {
        if (message)
            Forward(member->second, *std::move(message));
    } else if (mStrangers.erase(connection) > 0) {
        const RelayBind* bind = message ? std::get_if<RelayBind>(&*message) : nullptr;
        if (!bind || !Bind(connection, *bind))
            mNetwork.Close(connection);
    }
}

bool Allocations::Bind(Connection connection, const RelayBind& bind)
{
    const auto found = mAllocations.find(bind.allocationId);
    if (found == mAllocations.end())
        return false;
    Allocation& allocation = found->second;
    const std::string keyHash = HashToken(bind.key);

    if (keyHash == allocation.hostKeyHash) {
        allocation.hostKeyHash.clear();
        allocation.arrived.insert(allocation.creatorId);
        allocation.host = connection;
        mMembers[connection] = {bind.allocationId, kHost};
        mNetwork.Send(connection, RelayBound{kHost});
        for (const auto& [id, waiting] : allocation.clients)
            mNetwork.Send(waiting, RelayBound{id});
        return true;
    }

    const auto ticket =
        std::ranges::find(allocation.clientKeyHashes, keyHash, [](const auto& entry) { return entry.second; });
    if (ticket == allocation.clientKeyHashes.end())
        return false;
    const std::string playerId = ticket->first;
    allocation.clientKeyHashes.erase(ticket);
    if (allocation.clients.size() >= allocation.maxClients ||
        allocation.lastClientId == std::numeric_limits<RelayPeerId>::max())
        return false;
    allocation.arrived.insert(playerId);
    const RelayPeerId id = ++allocation.lastClientId;
    allocation.clients[id] = connection;
    mMembers[connection] = {bind.allocationId, id};
    if (allocation.host)
        mNetwork.Send(connection, RelayBound{id});
    return true;
}

void Allocations::Forward(const Member& sender, ToRelay message)
{
    const Allocation& allocation = mAllocations.at(sender.allocationId);
    if (auto* data = std::get_if<RelayData>(&message)) {
        const RelayPeerId addressee = std::exchange(data->peer, sender.id);
        if (sender.id == kHost && allocation.clients.contains(addressee))
            mNetwork.Send(allocation.clients.at(addressee), std::move(*data));
        else if (sender.id != kHost && addressee == kHost && allocation.host)
            mNetwork.Send(*allocation.host, std::move(*data));
    } else if (const auto* drop = std::get_if<RelayDropPeer>(&message)) {
        if (sender.id == kHost && allocation.clients.contains(drop->peer))
            Expel(allocation.clients.at(drop->peer));
    }
}

void Allocations::Expel(Connection connection)
{
    OnDisconnected(connection);
    mNetwork.Close(connection);
}

void Allocations::OnDisconnected(Connection connection)
{
    mStrangers.erase(connection);
    const auto gone = mMembers.extract(connection);
    if (!gone)
        return;
    const Member& member = gone.mapped();
    if (member.id == kHost) {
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
    const auto ended = mAllocations.extract(allocationId);
    for (const auto& [id, connection] : ended.mapped().clients) {
        mMembers.erase(connection);
        mNetwork.Close(connection);
    }
}

bool Allocations::HasArrived(const std::string& joinCode, const std::string& playerId) const
{
    return std::ranges::any_of(mAllocations, [&](const auto& entry) {
        return entry.second.joinCode == joinCode && entry.second.arrived.contains(playerId);
    });
}

void Allocations::DropOverdue()
{
    const double cutoff = mClock.RealSeconds() - kPatienceSeconds;
    for (const auto& [connection, since] : std::map(mStrangers)) {
        if (since < cutoff)
            Expel(connection);
    }
    std::vector<std::string> abandoned;
    for (const auto& [id, allocation] : mAllocations) {
        if (!allocation.host && allocation.createdAt < cutoff)
            abandoned.push_back(id);
    }
    for (const std::string& id : abandoned)
        End(id);
}

} // namespace backend
