/*
 * Routes remote calls between peers and runs them on the component they name. A call for another
 * peer is queued as a message, while one that the host makes to itself waits in `mLocalCalls`
 * until `RunLocalCalls`. Both ways end in `RunCall`, which checks the call's direction and owner
 * before it hands the arguments to the receiver.
 */
#include "engine/net/shared/NetworkManager.h"
#include "engine/core/Log.h"

namespace engine {

void NetworkManager::CallHost(peer::Call call)
{
    if (mIsHost)
        mLocalCalls.push_back({std::move(call), false});
    else
        SendToHost(std::move(call));
}

void NetworkManager::CallClients(std::span<const ClientId> targets, const peer::Call& call)
{
    if (!mIsHost) {
        Log::Warning("NetworkManager: only the host may make call {}", call.id);
        return;
    }
    for (const ClientId target : targets) {
        if (target == kHostClientId)
            mLocalCalls.push_back({call, true});
        else if (mClients.contains(target))
            Queue(target, ToWire(peer::ToClient(call)));
    }
}

// Includes approved clients that are still connecting, unlike `ConnectedClientIds`.
std::vector<ClientId> NetworkManager::AllPeers() const
{
    std::vector<ClientId> peers{kHostClientId};
    for (const auto& [id, client] : mClients)
        peers.push_back(id);
    return peers;
}

void NetworkManager::Receive(ClientId sender, const peer::Call& call)
{
    if (!mClients.at(sender).connected)
        throw DataError("the client has not finished connecting");
    RunCall(sender, call, false);
}

void NetworkManager::Receive(const peer::Call& call)
{
    RunCall(kHostClientId, call, true);
}

void NetworkManager::RunCall(ClientId sender, const peer::Call& call, bool isClientCall)
{
    const Ref<NetworkComponent> component = Find(call.component);
    if (!component)
        return;
    const auto found = std::ranges::find(component->mCalls, call.id, &RemoteCall::mId);
    // A call whose caller is `Host` must come with `isClientCall` true, and the others with false.
    // If a client sends a `Host` call, true meets false and it throws.
    if (found == component->mCalls.end() || ((*found)->mCaller == Caller::Host) != isClientCall)
        throw DataError(fmt::format("{} takes no call {}", component->TypeName(), call.id));
    if ((*found)->mCaller == Caller::Owner && sender != component->mOwner) {
        Log::Error("{}: call {} is for its owner, not for client {}", component->TypeName(), call.id, sender);
        return;
    }
    WireReader arguments(call.arguments);
    (*found)->mReceiver(sender, arguments);
}

void NetworkManager::RunLocalCalls()
{
    while (!mLocalCalls.empty()) {
        // Taken off the queue before it runs, because a call may queue further ones; the loop runs
        // those in this pass too.
        const LocalCall next = std::move(mLocalCalls.front());
        mLocalCalls.pop_front();
        Guarded("a remote call", [&] { RunCall(kHostClientId, next.call, next.isClientCall); });
    }
}

} // namespace engine
