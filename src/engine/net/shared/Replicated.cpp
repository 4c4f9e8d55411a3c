/*
 * Numbers a component's replicated members and turns each change on the host into a broadcast.
 */
#include "engine/net/shared/Replicated.h"

#include "engine/core/Log.h"
#include "engine/net/shared/NetworkManager.h"

namespace engine {

// The index follows the order of construction, so every peer must declare the same members in the
// same order.
Replicated::Replicated(NetworkComponent& component)
    : mComponent(component), mIndex(std::uint8_t(component.mReplicated.size()))
{
    component.mReplicated.push_back(this);
}

bool Replicated::Publish(std::string change) const
{
    if (mComponent.IsSpawned() && !mComponent.IsHost()) {
        Log::Error("{}: only the host may change replicated state", mComponent.TypeName());
        return false;
    }
    // Before the announcement nothing is sent, yet the caller still gets true and applies the
    // change locally.
    if (mComponent.mAnnounced)
        mComponent.mNetwork->Broadcast(peer::Change{mComponent.mNetworkId, mIndex, std::move(change)});
    return true;
}

} // namespace engine
