/*
 * Starts scene loads on the host and records the network's scene events between spawn and despawn.
 * The stored event and load are what the completion and progress queries read, so those are only
 * as fresh as the last event.
 */
#include "game/online/session/NetworkSceneLoader.h"

#include "game/app/BF_Logger.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(NetworkSceneLoader)

bool NetworkSceneLoader::LoadNetworkedScene(const std::string& aSceneName)
{
    if (!IsHost())
        return true;
    const SceneLoadStart status = NetworkManager::Instance()->LoadScene(aSceneName);
    if (status != SceneLoadStart::Started)
        BF_Logger::LogWarning("Failed to load {} : {}", aSceneName, NameOf(status));
    return status == SceneLoadStart::Started;
}

void NetworkSceneLoader::OnSpawn()
{
    NetworkManager::Instance()->OnSceneEvent.Add(this, &NetworkSceneLoader::OnSceneEvent);
}

void NetworkSceneLoader::OnDespawn()
{
    if (const Ref<NetworkManager> network = NetworkManager::Instance())
        network->OnSceneEvent.RemoveAll(this);
}

void NetworkSceneLoader::OnSceneEvent(NetworkSceneEvent kind, std::shared_ptr<const SceneLoad> load)
{
    mLastLoadStatus = kind;
    // An event without a load keeps the earlier operation, so progress still has something to
    // read.
    if (load)
        mLastLoadOperation = std::move(load);
}

void NetworkSceneLoader::EnterGameMode()
{
    // Progress reads 0 from here until an event brings the next load.
    mLastLoadOperation = nullptr;
    NavigationManager::LoadGameMode(NavigationManager::gameScene.name, false, {}, false, /*useNetworkLoading=*/true);
    LoadingScreenManager::Show();
}

} // namespace game
