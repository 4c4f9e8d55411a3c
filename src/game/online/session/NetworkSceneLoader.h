#pragma once

#include "engine/net/shared/NetworkManager.h"
#include "game/app/BFManagerNetwork.h"

namespace game {

/// Takes all peers into the game scene together. It sits on the session's object.
class NetworkSceneLoader final : public BFManagerNetwork<NetworkSceneLoader> {
public:
    /// Makes every peer enter the game mode with network loading, behind the loading screen.
    ClientCall<> LoadGameModeClientRpc{this, 302878722, &NetworkSceneLoader::EnterGameMode};

    /// Does nothing on a client, which loads when its host says so. False when the network refuses.
    bool LoadNetworkedScene(const std::string& aSceneName);
    /// Whether every peer has the scene.
    bool IsDoneLoading() const { return mLastLoadStatus == NetworkSceneEvent::LoadedEverywhere; }
    float GetProgress() const { return mLastLoadOperation ? mLastLoadOperation->progress : 0; }

private:
    void OnSpawn() override;
    void OnDespawn() override;

    void OnSceneEvent(NetworkSceneEvent kind, std::shared_ptr<const SceneLoad> load);
    void EnterGameMode();

    NetworkSceneEvent mLastLoadStatus = NetworkSceneEvent::LoadStarted;
    std::shared_ptr<const SceneLoad> mLastLoadOperation;
};
BOOST_DESCRIBE_STRUCT(NetworkSceneLoader, (NetworkComponent), ())

} // namespace game
