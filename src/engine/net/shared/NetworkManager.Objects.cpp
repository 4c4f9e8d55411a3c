/*
 * Gives shared components their network ids and tracks them in `mComponents`. On the host, `Share`
 * adopts components, runs their spawn hooks and announces them as snapshots; on a client, `Bind`
 * matches the snapshots to its own components, loads their state and runs the hooks. Both work on
 * what `Unbound` finds in the scene, except for player objects, which each peer makes from
 * `mPlayerTemplate`. `ReleaseComponents` undoes the sharing, and `ResetOldValues` clears the
 * values left over from it.
 */
#include "engine/net/shared/NetworkManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

Ref<NetworkComponent> NetworkManager::Find(NetworkId id) const
{
    const auto found = mComponents.find(id);
    return found != mComponents.end() ? found->second : nullptr;
}

NetworkManager::Components NetworkManager::Unbound() const
{
    Components components = Object().GetWorld().FindComponents<NetworkComponent>(Search::IncludeInactive);
    std::erase_if(components, [](const NetworkComponent* component) {
        // Player objects are left out even when unspawned, or `Bind` could claim a leftover one by
        // its class name.
        return component->IsSpawned() || component->mIsPlayerObject || component->Object().IsBeingDestroyed();
    });
    return components;
}

Ref<NetworkComponent> NetworkManager::MakePlayerObject()
{
    World& world = Object().GetWorld();
    const Ref<SceneObject> object = Instantiate(world.Assets().LoadTemplate(mPlayerTemplate));
    world.KeepAcrossScenes(*object);
    const Ref<NetworkComponent> component = object->GetComponent<NetworkComponent>();
    component->mIsPlayerObject = true;
    return component;
}

Ref<NetworkComponent> NetworkManager::SpawnPlayerObject(ClientId owner)
{
    if (!IsHost())
        throw std::logic_error("only the host spawns player objects");
    const Ref<NetworkComponent> player = MakePlayerObject();
    Share({player}, owner, peer::Spawn{});
    return player;
}

void NetworkManager::Adopt(NetworkComponent& component, NetworkId id, ClientId owner)
{
    component.mNetwork = this;
    component.mNetworkId = id;
    component.mOwner = owner;
    mComponents[id] = &component;
}

void NetworkManager::RunSpawnHooks(const Components& components)
{
    for (const Ref<NetworkComponent>& component : components) {
        // Checked for each one, as an earlier hook may have destroyed it or stopped the network.
        if (component && component->IsSpawned())
            Guarded(component->TypeName(), [&] { component->OnSpawn(); });
    }
}

template <class Announcement>
void NetworkManager::Share(const Components& components, ClientId owner, Announcement announcement)
{
    const int session = mSession;
    for (NetworkComponent* component : components)
        Adopt(*component, mNextNetworkId++, owner);

    // The snapshots must hold what the hooks set, yet arrive ahead of the calls that the hooks make.
    Flush();
    RunSpawnHooks(components);
    if (mSession != session)
        return;
    // What the hooks queued is set aside, the announcement is queued, and then the hooks' messages
    // are appended. A client thus knows the components before a call names them.
    const std::map<ClientId, std::string> sentByHooks = std::exchange(mOutgoing, {});
    for (NetworkComponent* component : components) {
        if (component) {
            component->mAnnounced = true;
            announcement.components.push_back(SnapshotOf(*component));
        }
    }
    // Sent even when the list is empty: `LoadScene` must reach the clients whether or not the
    // scene has shared components.
    Broadcast(announcement);
    for (const auto& [client, messages] : sentByHooks)
        mOutgoing[client] += messages;
}

// The template is defined here but also used by `StartHost` and `AdvanceLoad` in other source
// files, so each announcement type needs an instantiation.
template void NetworkManager::Share(const Components&, ClientId, peer::Spawn);
template void NetworkManager::Share(const Components&, ClientId, peer::LoadScene);

peer::Snapshot NetworkManager::SnapshotOf(const NetworkComponent& component)
{
    // An empty name tells `Bind` to make a player object instead of looking for a component of
    // that class.
    const std::string_view typeName = component.mIsPlayerObject ? "" : component.TypeName();
    return {component.mNetworkId, component.mOwner, std::string(typeName), component.SaveState()};
}

void NetworkManager::Bind(const std::vector<peer::Snapshot>& snapshots)
{
    const Components candidates = Unbound();
    const auto claim = [&](const std::string& typeName) -> Ref<NetworkComponent> {
        // Takes the first free candidate of the class. `Adopt` marks it as spawned, so of two
        // snapshots with the same name the second gets the next candidate; the search order must
        // therefore match the host's.
        const auto found = std::ranges::find_if(candidates, [&](const NetworkComponent* candidate) {
            return candidate && !candidate->IsSpawned() && candidate->TypeName() == typeName;
        });
        return found != candidates.end() ? *found : nullptr;
    };

    Components bound;
    for (const peer::Snapshot& snapshot : snapshots) {
        if (Find(snapshot.component))
            throw DataError("a component is announced twice");
        const Ref<NetworkComponent> component =
            snapshot.typeName.empty() ? MakePlayerObject() : claim(snapshot.typeName);
        if (!component) {
            Log::Warning("NetworkManager: the host shares a {} that this peer lacks", snapshot.typeName);
            continue;
        }
        Adopt(*component, snapshot.component, snapshot.owner);
        component->LoadState(snapshot.state);
        bound.push_back(component);
    }
    // Run only now, so that each hook finds the other components adopted and loaded.
    RunSpawnHooks(bound);
}

void NetworkManager::ReleaseObjectsOf(ClientId client)
{
    for (const auto& [id, component] : mComponents) {
        if (!component || component->mOwner != client)
            continue;
        if (component->mOutlivesOwner) {
            component->mOwner = kHostClientId;
            Broadcast(peer::PassToHost{id});
        } else {
            Destroy(component->Object());
            Broadcast(peer::Despawn{id});
        }
    }
    // Entries are removed after the loop, which walks the same map. Those passed to the host have
    // a new owner by now and stay.
    std::erase_if(mComponents, [client](const auto& entry) { return entry.second && entry.second->mOwner == client; });
}

void NetworkManager::ReleaseComponents()
{
    mNextNetworkId = 1;
    for (const auto& [id, component] : std::exchange(mComponents, {})) {
        if (!component)
            continue;
        component->mNetwork = nullptr;
        component->mAnnounced = false;
        component->mHoldsOldValues = true;
        if (component->mIsPlayerObject && mLoadedScene)
            Object().GetWorld().MoveToScene(component->Object(), *mLoadedScene);
        else if (component->mIsPlayerObject)
            Destroy(component->Object());
        Guarded(component->TypeName(), [&despawned = *component] { despawned.OnDespawn(); });
    }
}

void NetworkManager::ResetOldValues()
{
    for (NetworkComponent* component : Unbound()) {
        // The flag is cleared as it is read, so a component is reset once; one that was never
        // shared keeps its values.
        if (component && std::exchange(component->mHoldsOldValues, false)) {
            for (Replicated* replicated : component->mReplicated)
                replicated->Reset();
        }
    }
}

} // namespace engine
