/*
 * Registers each call with its component and hands the encoded arguments to the component's
 * manager; while the component is not spawned, the call is silently dropped.
 */
#include "engine/net/shared/RemoteCall.h"

#include "engine/net/shared/NetworkManager.h"

namespace engine {

RemoteCall::RemoteCall(NetworkComponent& component, std::uint32_t id, Caller caller, Receiver receiver)
    : mComponent(component), mId(id), mCaller(caller), mReceiver(std::move(receiver))
{
    // The component keeps a plain pointer to this object, so the call must stay at one address,
    // which the deleted copy operations help to ensure.
    component.mCalls.push_back(this);
}

void RemoteCall::SendToHost(std::string arguments) const
{
    if (mComponent.IsSpawned())
        mComponent.mNetwork->CallHost({mComponent.mNetworkId, mId, std::move(arguments)});
}

void RemoteCall::SendToAll(std::string arguments) const
{
    if (mComponent.IsSpawned())
        SendTo(mComponent.mNetwork->AllPeers(), std::move(arguments));
}

void RemoteCall::SendTo(std::span<const ClientId> targets, std::string arguments) const
{
    if (mComponent.IsSpawned())
        mComponent.mNetwork->CallClients(targets, {mComponent.mNetworkId, mId, std::move(arguments)});
}

} // namespace engine
