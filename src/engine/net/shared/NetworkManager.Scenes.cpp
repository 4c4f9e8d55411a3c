/*
 * Moves all peers to a new scene, the host first. The host loads it, shares its components and
 * sends `LoadScene` with their snapshots; each client then loads it, reports `SceneLoaded` and
 * binds them. `AdvanceLoad` drives this and must be called repeatedly, since it polls for the
 * finished load and for the clients' reports.
 */
#include "engine/net/shared/NetworkManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

SceneLoadStart NetworkManager::LoadScene(const std::string& key)
{
    if (!IsHost())
        return SceneLoadStart::NotHost;
    if (mLoad || mAwaitingClientLoads)
        return SceneLoadStart::LoadInProgress;
    if (!Object().GetWorld().Assets().Has(key))
        return SceneLoadStart::InvalidSceneName;
    BeginLoad(key);
    return SceneLoadStart::Started;
}

void NetworkManager::Receive(const peer::LoadScene& load)
{
    // Kept until the scene's components exist, when `AdvanceLoad` binds them.
    mSnapshotsOfLoad = load.components;
    BeginLoad(load.key);
}

void NetworkManager::Receive(ClientId sender, const peer::SceneLoaded&)
{
    mClients.at(sender).loading = false;
}

void NetworkManager::Receive(const peer::AllLoaded&)
{
    OnSceneEvent.Raise(NetworkSceneEvent::LoadedEverywhere, nullptr);
}

void NetworkManager::BeginLoad(const std::string& key)
{
    mLoad = Object().GetWorld().LoadScene(key);
    OnSceneEvent.Raise(NetworkSceneEvent::LoadStarted, mLoad);
}

void NetworkManager::AdvanceLoad()
{
    const auto isLoading = [](const auto& entry) { return entry.second.loading; };
    // A client that leaves is erased from `mClients` and holds nothing up. With no clients the
    // test passes on the first call after the host's own load.
    if (mAwaitingClientLoads && std::ranges::none_of(mClients, isLoading)) {
        mAwaitingClientLoads = false;
        Broadcast(peer::AllLoaded{});
        OnSceneEvent.Raise(NetworkSceneEvent::LoadedEverywhere, nullptr);
    }
    if (!mLoad || !mLoad->done)
        return;

    const std::shared_ptr<SceneLoad> load = std::exchange(mLoad, nullptr);
    if (!load->error.empty()) {
        Log::Error("NetworkManager: the scene {} did not load: {}", load->key, load->error);
        LoseConnection();
        return;
    }
    const int session = mSession;
    mLoadedScene = load->scene;
    if (mIsHost) {
        mAwaitingClientLoads = true;
        for (auto& [id, client] : mClients)
            client.loading = true;
        Share(Unbound(), kHostClientId, peer::LoadScene{load->key, {}});
    } else {
        // Sent before `Bind`, so it precedes any call that the spawn hooks make.
        SendToHost(peer::SceneLoaded{});
        Bind(std::exchange(mSnapshotsOfLoad, {}));
    }
    if (mSession == session)
        OnSceneEvent.Raise(NetworkSceneEvent::LoadedHere, nullptr);
}

} // namespace engine
