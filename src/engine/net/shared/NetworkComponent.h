#pragma once

#include "engine/net/messages/Wire.h"
#include "engine/scene/ComponentType.h"

namespace engine {

class NetworkManager;
class RemoteCall;
class Replicated;

/// Names one shared component on every peer of a session.
using NetworkId = std::uint16_t;

/// A component that the peers of a session share. Its remote calls, variables and lists are members that are given
/// `this` (see docs/networking.md).
///
/// One that exists when the network starts, or comes with a networked scene load, is bound to the host's by its class
/// name and its order among those of its class, active or not. The host owns these; only a player object can belong
/// to a client.
class NetworkComponent : public Component {
public:
    /// From just before `OnSpawn` until the network stops.
    bool IsSpawned() const { return bool(mNetwork); }
    /// Whether it is spawned and this peer owns it.
    bool IsOwner() const;
    /// Whether this peer runs a session as its host.
    bool IsHost() const;
    ClientId OwnerClientId() const { return mOwner; }
    /// The name by which the peers know its class.
    std::string_view TypeName() const;

    /// A player object is destroyed when its owner leaves; after this call on the host, it passes to the host instead.
    void KeepWhenOwnerLeaves() { mOutlivesOwner = true; }

protected:
    /// It has become shared, and its variables and lists, like those of all that spawn with it, hold the host's values.
    /// One that came with a scene has had its `OnStart`.
    virtual void OnSpawn() {}
    /// The network has stopped. The values stay readable; should it start again, they are reset and `OnSpawn` runs
    /// anew, so undo here what `OnSpawn` subscribed to.
    virtual void OnDespawn() {}

private:
    friend class NetworkManager;
    friend class RemoteCall;
    friend class Replicated;

    std::string SaveState() const;
    void LoadState(std::string_view state);

    std::vector<RemoteCall*> mCalls;
    std::vector<Replicated*> mReplicated;
    Ref<NetworkManager> mNetwork;
    NetworkId mNetworkId = 0;
    ClientId mOwner = kHostClientId;
    bool mIsPlayerObject = false;
    bool mOutlivesOwner = false;
    /// The clients have been told of it, so its changes must reach them.
    bool mAnnounced = false;
    bool mHoldsOldValues = false;
};
BOOST_DESCRIBE_STRUCT(NetworkComponent, (Component), ())

} // namespace engine
