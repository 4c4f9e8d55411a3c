/*
 * Loads scenes in a sequence that runs on the host component given to `Initialize`.
 * `LoadSceneAsync` records the way back and starts `AsynchronousLoad`, which spaces loads out,
 * frees unused assets and then awaits either a local or a networked load. Both kinds report
 * failure through a shared error string, where empty means success. The end of the sequence
 * releases the transition lock that the navigation request took.
 */
#include "game/ui/navigation/NavigationManager.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/online/session/NetworkSceneLoader.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationState.h"

namespace game {
namespace {

/// Gives a load up when the sequence that was to activate it is stopped, even once it was let through: a scene
/// whose session has ended in the meantime, as on a restart, must not wake up without one.
struct HeldLoad {
    // Runs on a normal end and also when the sequence is destroyed half way, since the holder
    // lives in the coroutine's frame. A finished load is left alone.
    ~HeldLoad() { load->cancelled = !load->done; }

    std::shared_ptr<SceneLoad> load;
};

Sequence LoadAlone(std::string scene, std::string& error)
{
    const HeldLoad held{World::Current().LoadScene(scene)};
    SceneLoad& load = *held.load;
    load.allowActivation = false;
    while (!load.done) {
        // The scene is held back until it is built, then let through; the loop goes on until
        // activation is done as well.
        load.allowActivation = load.progress >= SceneLoad::kBuiltProgress;
        co_await NextFrame();
    }
    error = load.error;
}

Sequence LoadWithPeers(std::string scene, std::string& error)
{
    const Ref<NetworkSceneLoader> loader = NetworkSceneLoader::Instance();
    if (!loader || !loader->LoadNetworkedScene(scene)) {
        error = "the network refused it";
        co_return;
    }
    // The loader can go away during the wait, so the condition tests it before use, and the wait
    // ends instead of hanging.
    co_await Until([&loader] { return !loader || loader->IsDoneLoading(); });
    if (!loader)
        error = "the session ended";
}

} // namespace

void NavigationManager::LoadSceneAsync(std::string sceneName, bool addToStack, bool endTransitionOnSceneLoadFinish,
                                       bool useNetworkLoading)
{
    NavigationState& state = NavigationState::Get();
    if (addToStack)
        state._sceneStack.push_back(state._currentLocation);
    // Nothing will run to release the lock later, so it is released here.
    if (!state._coRoutineProxy) {
        BF_Logger::LogWarning("NavigationManager:LoadSceneAsync| No session to load {} in", sceneName);
        EndTransition();
        return;
    }
    state.latestLoad = state._coRoutineProxy->StartSequence(
        AsynchronousLoad(std::move(sceneName), endTransitionOnSceneLoadFinish, useNetworkLoading));
}

bool NavigationManager::IsLoadingScene()
{
    return NavigationState::Get().latestLoad.IsRunning();
}

Sequence NavigationManager::AsynchronousLoad(std::string scene, bool endTransitionOnSceneLoadFinish,
                                             bool useNetworkLoading)
{
    NavigationState& state = NavigationState::Get();
    // Numbers this request. If load 1 fails after load 2 was asked for, 1 no longer equals the
    // counter and load 1 leaves quietly.
    const int turn = ++state.loadsAskedFor;
    // A load 2 seconds after the last start waits the other 4. The initial -999 lets the first one
    // start at once.
    if (const double elapsed = Time::Real() - state.lastLoadTime; elapsed < minSceneTime)
        co_await Seconds(minSceneTime - elapsed);
    state.lastLoadTime = Time::Real();
    co_await NextFrame();
    World::Current().Assets().UnloadUnused();
    co_await NextFrame();

    std::string error;
    Sequence loading = useNetworkLoading ? LoadWithPeers(scene, error) : LoadAlone(scene, error);
    co_await loading;
    if (!error.empty()) {
        // A later load has taken over the transition and the loading screen, and ends them itself.
        if (turn != state.loadsAskedFor)
            co_return;
        BF_Logger::LogError("NavigationManager:AsynchronousLoad| Could not load {}: {}", scene, error);
        LoadingScreenManager::Hide();
        EndTransition();
        co_return;
    }

    PrefManager::SetLastKnownState(scene + " Async Load Finished");
    // Released before the event, so that a listener can navigate at once. When the flag is false,
    // the lock stays on and other code has to end the transition.
    if (endTransitionOnSceneLoadFinish)
        EndTransition();
    CentralDispatch::OnSceneLoadFinished.Raise();
}

} // namespace game
