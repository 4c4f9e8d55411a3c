/*
 * Runs the host's side of a session: starting it, admitting clients and letting them go. A client
 * says `Hello`, is approved and entered in `mClients`, gets a `Welcome` with the shared
 * components, and counts as connected once it answers `Synchronised`. Approval handlers, events
 * and spawn hooks can stop the session, which is why `StartHost` compares `mSession` after them.
 */
#include "engine/net/shared/NetworkManager.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// An approved client holds a place, so it must finish connecting within this time.
constexpr std::chrono::seconds kConnectTimeout{20};

} // namespace

bool NetworkManager::StartHost()
{
    if (!Start(true))
        return false;
    const int session = mSession;
    const ApprovalResponse response = Approve(kHostClientId, {});
    if (!response.approved) {
        Shutdown();
        return false;
    }
    Share(Unbound(), kHostClientId, peer::Spawn{});
    if (mSession == session && response.createPlayerObject)
        SpawnPlayerObject(kHostClientId);
    if (mSession == session)
        OnClientConnected.Raise(kHostClientId);
    RunLocalCalls();
    return mSession == session;
}

std::vector<ClientId> NetworkManager::ConnectedClientIds() const
{
    std::vector<ClientId> ids;
    if (IsHost())
        ids.push_back(kHostClientId);
    for (const auto& [id, client] : mClients) {
        if (client.connected)
            ids.push_back(id);
    }
    return ids;
}

void NetworkManager::DisconnectClient(ClientId client)
{
    if (!IsHost() || client == kHostClientId)
        return;
    mTransport->Drop(client);
    // From here on `ReceiveOnHost` ignores messages of this client that still arrive.
    mDropped.insert(client);
    ForgetClient(client);
}

void NetworkManager::ReceiveOnHost(ClientId sender, std::string_view bytes)
{
    if (mDropped.contains(sender))
        return;
    try {
        const auto message = FromWire<peer::ToHost>(bytes);
        // `Hello` must come first and only once. Both sides are equal in the two bad cases: a
        // known client says `Hello` (true, true), or an unknown one says something else (false,
        // false). The other handlers can therefore rely on `mClients.at(sender)`.
        if (mClients.contains(sender) == std::holds_alternative<peer::Hello>(message))
            throw DataError("it is out of turn");
        std::visit([&](const auto& kind) { Receive(sender, kind); }, message);
    } catch (const DataError& error) {
        LogDrop(sender, fmt::format("a message from client {}", sender), error.what());
    } catch (const std::exception& error) {
        Log::Error("NetworkManager: a message from client {}: {}", sender, error.what());
    }
}

ApprovalResponse NetworkManager::Approve(ClientId client, std::string payload) const
{
    // Without a handler everyone is approved; with one, approval starts as false and the handler
    // must grant it.
    ApprovalResponse response{.approved = !mApproval};
    ApprovalRequest request{client, std::move(payload)};
    if (const auto vouched = mVouched.find(client); vouched != mVouched.end()) {
        request.servicesPlayerId = vouched->second.bytes;
        request.lifeId = vouched->second.lifeId;
    }
    mApproval(request, response);
    return response;
}

void NetworkManager::Receive(ClientId sender, const peer::Hello& hello)
{
    const ApprovalResponse response = Approve(sender, hello.payload);
    if (!response.approved || !IsHost()) {
        DisconnectClient(sender);
        return;
    }
    mClients[sender].approvedAt = WallClock::now();
    peer::Welcome welcome;
    for (const auto& [id, component] : mComponents) {
        if (component)
            welcome.components.push_back(SnapshotOf(*component));
    }
    // Queued before the player object spawns, so the client gets the `Welcome` ahead of the
    // `Spawn` message.
    Queue(sender, ToWire(peer::ToClient(std::move(welcome))));
    if (response.createPlayerObject)
        SpawnPlayerObject(sender);
}

void NetworkManager::Receive(ClientId sender, const peer::Synchronised&)
{
    if (!std::exchange(mClients.at(sender).connected, true))
        OnClientConnected.Raise(sender);
}

void NetworkManager::ForgetClient(ClientId client)
{
    // Erased first, so that the broadcasts of `ReleaseObjectsOf` skip the leaving client. One that
    // was never approved has no entry and ends here.
    if (mClients.erase(client) == 0)
        return;
    mOutgoing.erase(client);
    ReleaseObjectsOf(client);
    OnClientDisconnected.Raise(client);
}

void NetworkManager::DropStalledClients()
{
    const auto stalled = std::ranges::find_if(mClients, [](const auto& entry) {
        return !entry.second.connected && WallClock::now() - entry.second.approvedAt > kConnectTimeout;
    });
    // One client a call: `DisconnectClient` changes `mClients` and raises an event, so the next
    // call searches afresh.
    if (stalled != mClients.end())
        DisconnectClient(stalled->first);
}

void NetworkManager::Broadcast(const peer::ToClient& message)
{
    for (const auto& [id, client] : mClients)
        Queue(id, ToWire(message));
}

} // namespace engine
