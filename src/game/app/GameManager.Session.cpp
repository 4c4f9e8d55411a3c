/*
 * Runs the manager's life between start-up and restart: it creates the sub-managers, applies the
 * player's preferences, routes the back key, and decides after a pause whether the game goes on or
 * starts afresh. `Restart` tears the session down through `ResetSession` and then loads the start
 * scene. The teardown drops subscriptions and state before it destroys the sub-managers and
 * finally this manager's own object. The pause handling rests on two recorded times, where a
 * `backgroundTime` of zero means that no pause is on record.
 */
#include "game/app/GameManager.h"
#include "engine/device/DeviceSheet.h"
#include "engine/device/Haptics.h"
#include "engine/device/Input.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/NoInputTimerManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/display/OrientationManager.h"
#include "game/app/display/QualityManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/store/ads/AdManager.h"
#include "game/store/attribution/AttributionCallbacks.h"
#include "game/store/attribution/AttributionObject.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

/// A wall clock that strays further than this from real time during a pause has been set.
constexpr double kClockJumpSeconds = 60;

/// Says whether it made one.
template <class Manager>
bool CreateUnlessPresent(const SceneObject* prefab)
{
    // The checks run from left to right, so a missing prefab or a live instance means that nothing
    // is instantiated and the result is false.
    return prefab && !Manager::Instance() && Instantiate(prefab);
}

// Destroys the whole object of each listed manager, in the order of the list.
template <class... Managers>
void DestroyManagers()
{
    const auto destroy = [](const Component* manager) { Destroy(manager ? &manager->Object() : nullptr); };
    (destroy(Managers::Instance()), ...);
}

} // namespace

void GameManager::loadSubManagers()
{
    if (debugOptionsSO)
        debugOptions = *debugOptionsSO;
    // The cache is cleaned just when the asset server was created by this call, so a repeated call
    // leaves the content of a running one alone.
    if (CreateUnlessPresent<BF_AssetServer>(assetManagerPrefab) && debugOptions.ClearAssetCache)
        BF_AssetServer::CleanCache();
    CreateUnlessPresent<ModalManager>(modalManagerPrefab);
    CreateUnlessPresent<OrientationManager>(orientationManagerPrefab);
    CreateUnlessPresent<PurchaseManager>(purchasingManagerPrefab);
    CreateUnlessPresent<OSNotificationManager>(osNotificationPrefab);
    CreateUnlessPresent<AdManager>(adManagerPrefab);
    CreateUnlessPresent<AttributionCallbacks>(attributionCallbacksPrefab);
    CreateUnlessPresent<AttributionObject>(attributionObjectPrefab);
    CreateUnlessPresent<LoadingScreenManager>(loadingScreenPrefab);
    CreateUnlessPresent<NoInputTimerManager>(noInputTimerPrefab);
    CreateUnlessPresent<NetworkEmoteManager>(emoteManagerPrefab);
    BF_Logger::LogAppTrace("GameManager:loadSubManagers| SubManagers Loaded");
}

void GameManager::OnStart()
{
    followSignedInPlayer();
    SetInitialUserPrefs();
}

// Separate from `OnStart` because `clearSubscriptions` empties these two events and has to add the
// handlers again.
void GameManager::followSignedInPlayer()
{
    PlayerAuthChanged.Add(this, &GameManager::SetInitialUserPrefs);
    PlayerAuthRemoved.Add(this, &GameManager::SetInitialUserPrefs);
}

void GameManager::SetInitialUserPrefs()
{
    QualityManager::Initialize();
    SoundManager::SetMixerMuted(PrefManager::GetBool(PrefManager::pref_muteSoundEffects));
    SoundManager::SetMusicMuted(PrefManager::GetBool(PrefManager::pref_muteMusic));
    // Vibration counts as on until the player has stored a choice.
    Haptics::Get().SetEnabled(PrefManager::GetBool(PrefManager::pref_deviceVibrations, true));
}

void GameManager::OnUpdate()
{
    // A duplicate manager still gets updates until the frame ends, and without the first check it
    // would handle the same key press a second time.
    if (!IsRegistered() || !Input::Get().WasPressed(Key::Escape) || NavigationManager::IsInTransition(false))
        return;
    // The press goes to the topmost layer that takes it: a device sheet, then a popup, then a
    // modal menu, and last the subscribers of the event. Each layer that takes it hides it from
    // those below.
    if (DeviceSheet::IsAnyShown() || ModalManager::handleBackButton())
        return;
    if (const Ref<ModalMenuManager> menus = ModalMenuManager::Instance(); menus && menus->handleBackButton())
        return;
    CentralDispatch::OnBackButtonClicked.Raise();
}

void GameManager::OnApplicationFocus(bool focused)
{
    BF_Logger::LogAppTrace("GameManager:OnApplicationFocus| Focus: {}", focused);
}

void GameManager::OnApplicationPause(bool paused)
{
    if (paused) {
        backgroundTime = Time::Real();
        backgroundDate = Time::Local();
        BF_Logger::LogAppTrace("GameManager:OnApplicationPause| Pausing");
        BF_Logger::PauseLogThread();
        return;
    }

    // Comes before the early return, since the log writer has to run again even when no pause was
    // recorded.
    BF_Logger::ResumeLogThread();
    if (backgroundTime == 0)
        return;
    // While the restart scene is loading, another pause must not load it a second time.
    if (!loadingRestartScene)
        resumeOrRestart(float(Time::Real() - backgroundTime), (Time::Local() - backgroundDate).TotalSeconds());
    forgetPause();
}

void GameManager::resumeOrRestart(float awaySeconds, double wallSeconds)
{
    // Two clocks are compared because either can mislead alone. Away for 100 s with 105 s on the
    // wall clock is a difference of 5, so the timeout alone decides; 100 s against 3700 s differs
    // by 3600, more than 60, and restarts. The absolute value also catches a clock that was set
    // back.
    const bool restart =
        awaySeconds >= BACkGROUND_RESTART_TIMEOUT || std::abs(wallSeconds - awaySeconds) > kClockJumpSeconds;
    BF_Logger::LogAppTrace("GameManager:OnApplicationPause| {} after {} s, {} s by the wall clock",
                           restart ? "Restarting" : "Resuming", awaySeconds, wallSeconds);
    if (!restart)
        return;
    loadingRestartScene = true;
    World::Current().LoadScene("RestartScene");
    PrefManager::SetLastKnownState({});
}

void GameManager::forgetPause()
{
    backgroundTime = 0;
    backgroundDate = Time::Local();
}

void GameManager::Restart()
{
    if (instance)
        instance->ResetSession();
    // The start scene is no place to go back to, and must not be loaded twice by a second tap.
    NavigationManager::SetCurrentLocation({}, false);
    // Details of an error that led to this restart would otherwise stay among the navigation data.
    NavigationManager::RemoveNodeDataSpecificKey(NodeKey::ErrorDisplayData);
    // Stays open until the start scene has loaded, and `OnUpdate` ignores the back key while a
    // transition runs.
    NavigationManager::BeginTransition();
    Time::SetScale(1);
    World::Current().LoadScene(NavigationManager::kStartScene)->OnDone.Add([](const SceneLoad&) {
        NavigationManager::EndTransition();
    });
}

void GameManager::ResetSession()
{
    BF_Logger::LogAppTrace("GameManager:ResetSession|Resetting GM session");
    NavigationManager::RestartGame();
    clearSubscriptions();
    clearSessionState();
    unloadSubManagers();
    // The object lingers until the end of the frame, so the remaining line still runs. `Restart`
    // uses static services alone after this call.
    Destroy(Object());
    ServerDataCacheManager::ClearCache();
}

void GameManager::clearSubscriptions()
{
    BF_Logger::LogAppTrace("GameManager:clearSubscriptions|Clearing GM subscriptions");
    PlayerProfileUpdated.Clear();
    PlayerAuthChanged.Clear();
    PlayerAuthRemoved.Clear();
    // Clearing took this manager's own handlers too; added to empty events, they are there once
    // and not twice.
    followSignedInPlayer();
    OnLoadingOperationStart.Clear();
    OnLoadingOperationEnd.Clear();
    OnLoadingStatusChanged.Clear();
    OnLoadingComplete.Clear();
}

void GameManager::clearSessionState()
{
    BF_Logger::LogAppTrace("GameManager:clearSessionState|Clearing GM session state");
    authMgr = nullptr;
    playerProfile = {};
    productPricing = {};
    productList = {};
    sessionInitialized = false;
    loadingRestartScene = false;
    forgetPause();
}

void GameManager::unloadSubManagers()
{
    BF_Logger::LogAppTrace("GameManager:unloadSubManagers|Unloading Sub Managers");
    CentralDispatch::RemoveAllSubscriptions();
    // No exact mirror of `loadSubManagers`: `OrientationManager` stays alive and is then found
    // present, while `ZRNetworkSceneManager` is destroyed here though it is not created there.
    DestroyManagers<BF_AssetServer, ModalManager, PurchaseManager, OSNotificationManager, AdManager,
                    LoadingScreenManager, NoInputTimerManager, NetworkEmoteManager, ZRNetworkSceneManager,
                    AttributionObject, AttributionCallbacks>();
}

} // namespace game
