/*
 * Turns every request to change screens into a scene load or a modal menu, guarded by a single
 * transition lock. The typed helpers all lead to `LoadNavigationNode`, which takes the lock,
 * stores the data for the next screen, and then either raises the modal menu event or starts a
 * load and moves the current location. Going back pops the stack and takes the same path, while
 * panels that change inside the menu scene only update the stack and location. All of it works on
 * the one `NavigationState`, so the order of steps matters: the lock before the stack, and the
 * stack before the location.
 */
#include "game/ui/navigation/NavigationManager.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/UiDispatcher.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationState.h"

#include <ranges>

namespace game {
namespace {

constexpr double kFailureCooldownSeconds = 0.75;

NavigationState& State()
{
    return NavigationState::Get();
}

NavigationNode PopBackStack()
{
    NavigationNode top = std::move(State()._sceneStack.back());
    State()._sceneStack.pop_back();
    return top;
}

// The flag and the input change before the event, so listeners see the new state. The event is
// raised on every call, even when the state was already the same.
void SetTransition(bool running)
{
    State().inTransition = running;
    NavigationManager::GetEventSystem().SetEnabled(!running);
    CentralDispatch::OnNavigationTransitionChange.Raise(running);
}

Sequence EndTransitionAfter(double realSeconds)
{
    co_await RealSeconds(realSeconds);
    NavigationManager::EndTransition();
}

} // namespace

void NavigationManager::Initialize(Component* host)
{
    NavigationState& state = State();
    if (state._isInitialized)
        return;
    state._sceneStack.clear();
    state.exciterDataStack.clear();
    state._isInitialized = true;
    state._coRoutineProxy = host;
    if (const Ref<BF_AssetServer> assets = BF_AssetServer::Instance())
        assets->OnBundleDownloadError.Add(&OnBundleDownloadError);
}

// Unsubscribes first, because the next `Initialize` adds the error handler again. The transition
// lock, the current location and the node data are left as they are.
void NavigationManager::RestartGame()
{
    if (const Ref<BF_AssetServer> assets = BF_AssetServer::Instance())
        assets->OnBundleDownloadError.Remove(&OnBundleDownloadError);
    ClearSceneStack();
    State()._coRoutineProxy = nullptr;
    State()._isInitialized = false;
}

void NavigationManager::LoadNavigationNode(NavigationNode nodeToGoTo, bool addToStack, Data dataForNextNode,
                                           bool skipTransitionCheck, bool endTransitionOnSceneLoadFinish,
                                           bool useNetworkLoading)
{
    const std::string request =
        fmt::format("{} : {} - {}", NameOf(nodeToGoTo.screenType), nodeToGoTo.name, ToText(addToStack));
    // `IsInTransition` stands first so that it runs even when the check is skipped: it takes the
    // lock if nobody holds it. Swapping the two operands would let skipped checks load without a
    // lock.
    if (IsInTransition() && !skipTransitionCheck) {
        BF_Logger::LogAppTrace("NavigationManager|LoadNavigationNode: Transition flag blocked load of {}", request);
        return;
    }
    BF_Logger::LogAppTrace("NavigationManager: Load {}", request);
    // Stored before the switch, since listeners of the modal menu event may read it at once.
    if (!useNetworkLoading)
        State()._dataForNextNode = std::move(dataForNextNode);

    std::string scene = nodeToGoTo.name;
    switch (nodeToGoTo.screenType) {
    case NavigationNodeType::ModalMenuOverlay:
        // A modal menu is no location, so neither the stack nor the current location changes,
        // whatever `addToStack` says.
        OpenModalMenu(nodeToGoTo);
        return;
    case NavigationNodeType::GameMode:
        PrefManager::SetLastKnownState(nodeToGoTo.name);
        CentralDispatch::OnLoadIntoGameMode.Raise();
        // Overrides the caller, so a match always gets its input back when the load finishes.
        endTransitionOnSceneLoadFinish = true;
        break;
    case NavigationNodeType::Scene:
        PrefManager::SetLastKnownState(nodeToGoTo.name);
        break;
    case NavigationNodeType::MenuPanel:
        PrefManager::SetLastKnownState(nodeToGoTo.name + " Menu");
        scene = kMenuScene;
        break;
    }
    // Must come before `SetCurrentLocation`, because it pushes the location being left. The other
    // way round, the stack would receive the new screen, and going back would lead to itself.
    LoadSceneAsync(scene, addToStack, endTransitionOnSceneLoadFinish, useNetworkLoading);
    SetCurrentLocation(std::move(nodeToGoTo), true);
}

void NavigationManager::OpenModalMenu(const NavigationNode& node)
{
    // With no listener nothing would open and nobody would end the transition, so input would stay
    // off.
    if (CentralDispatch::OnModalMenuButtonClicked.Count() > 0) {
        CentralDispatch::OnModalMenuButtonClicked.Raise(node);
    } else {
        BF_Logger::LogWarning("NavigationManager:OpenModalMenu| This scene cannot show {}", node.name);
        EndTransition();
    }
}

void NavigationManager::LoadScene(std::string name, bool addToStack, Data objectForNextNode, bool skipTransitionCheck)
{
    LoadNavigationNode({NavigationNodeType::Scene, std::move(name)}, addToStack, std::move(objectForNextNode),
                       skipTransitionCheck);
}

void NavigationManager::LoadMenuPanel(std::string name, bool addToStack, Data objectForNextNode,
                                      bool skipTransitionCheck)
{
    LoadNavigationNode({NavigationNodeType::MenuPanel, std::move(name)}, addToStack, std::move(objectForNextNode),
                       skipTransitionCheck);
}

void NavigationManager::LoadMenuOverlay(std::string name, bool addToStack, Data objectForNextNode,
                                        bool skipTransitionCheck)
{
    LoadNavigationNode({NavigationNodeType::ModalMenuOverlay, std::move(name)}, addToStack,
                       std::move(objectForNextNode), skipTransitionCheck);
}

void NavigationManager::LoadGameMode(std::string name, bool addToStack, Data objectForNextNode,
                                     bool skipTransitionCheck, bool useNetworkLoading)
{
    LoadNavigationNode({NavigationNodeType::GameMode, std::move(name)}, addToStack, std::move(objectForNextNode),
                       skipTransitionCheck, true, useNetworkLoading);
}

void NavigationManager::LoadErrorScene(ErrorDisplay errorDisplay)
{
    // One error on top of another still leads back to where the player was, and not to the first error.
    const std::optional<ErrorDisplay> shown = GetNodeValue<ErrorDisplay>(NodeKey::ErrorDisplayData);
    // From the store, error A records the store. If error B follows, it finds A in the node data
    // and takes over the store from it, and `!shown` below keeps the error scene off the back
    // stack.
    errorDisplay.previousNavigationNode = shown ? shown->previousNavigationNode : getCurrentLocation();
    if (!errorDisplay.previousNavigationData)
        errorDisplay.previousNavigationData = shown ? shown->previousNavigationData : GetNodeData();
    // Frees the lock that a failed screen may still hold; otherwise the load below would be
    // dropped.
    EndTransition();
    LoadScene(kErrorScene, !shown, NodeData{{NodeKey::ErrorDisplayData, std::move(errorDisplay)}});
}

void NavigationManager::OnBundleDownloadError(const BF_AssetBundleResponse& response)
{
    ErrorDisplay display(BFM_Enums::ErrorDisplayType::AssetBundleError);
    display.customErrorHeader = "Asset Bundle Error";
    display.customErrorMessage = "Error downloading " + response.bundleName;
    display.requiredBundles = BF_AssetServer::RequiredBundles(response.bundleName);
    LoadErrorScene(std::move(display));
}

void NavigationManager::GoBack()
{
    GoBackWithData(std::nullopt);
}

void NavigationManager::GoBackWithData(Data objectForNextNode, bool endTransitionOnSceneLoadFinish)
{
    // Only asks, because `LoadNavigationNode` takes the lock itself. Leaving before the pop also
    // matters: a load blocked later would already have lost its stack entry.
    if (IsInTransition(false))
        return;
    if (!State()._sceneStack.empty())
        LoadNavigationNode(PopBackStack(), false, std::move(objectForNextNode), false, endTransitionOnSceneLoadFinish);
    Log::Info("Stack Count {}", State()._sceneStack.size());
}

void NavigationManager::GoHome()
{
    State()._dataForNextNode.reset();
    EndTransition();
    if (const Ref<ModalMenuManager> menus = ModalMenuManager::Instance()) {
        menus->CloseAll();
        // A lock still held after the menus close would make the `GoBack` below return without
        // loading.
        EndTransition();
    }
    ClearSceneStack();
    if (CentralDispatch::OnHomeButtonClicked.Count() > 0) {
        CentralDispatch::OnHomeButtonClicked.Raise();
    } else if (CentralDispatch::OnBackButtonClicked.Count() > 0) {
        CentralDispatch::OnBackButtonClicked.Raise();
    } else {
        // Nobody in this scene can go home by itself, so the main menu is put on the emptied stack
        // and `GoBack` loads it.
        State()._sceneStack.push_back(mainMenuNode);
        GoBack();
    }
}

void NavigationManager::ClearSceneStack()
{
    State()._sceneStack.clear();
}

bool NavigationManager::canGoBack()
{
    if (State()._sceneStack.empty())
        return false;
    // The main menu is the root: even with entries left on the stack it refuses, and logs them
    // from the newest to the oldest.
    if (getCurrentLocation() != mainMenuNode)
        return true;
    std::string history;
    for (const NavigationNode& node : State()._sceneStack | std::views::reverse)
        history += "\n\t" + node.ToString();
    BF_Logger::LogWarning("Back History on MainMenu: {}", history);
    return false;
}

NavigationNode NavigationManager::getBackLocation()
{
    return State()._sceneStack.empty() ? mainMenuNode : State()._sceneStack.back();
}

NavigationNode NavigationManager::getCurrentLocation()
{
    return State()._currentLocation;
}

void NavigationManager::MenuPanelLoaded(NavigationNode newNode, bool addToStack)
{
    if (addToStack)
        State()._sceneStack.push_back(getCurrentLocation());
    SetCurrentLocation(std::move(newNode), false);
}

void NavigationManager::MenuPanelUnloaded(NavigationNode newNode)
{
    // The new location is taken even when the popped entry differs; the mismatch is only logged.
    // With an empty stack the node data is kept too.
    if (!State()._sceneStack.empty()) {
        const NavigationNode popped = PopBackStack();
        State()._dataForNextNode.reset();
        if (popped != newNode)
            Log::Info("Unexpected panel {} found in stack {} was expected ", popped.ToString(), newNode.ToString());
    }
    SetCurrentLocation(std::move(newNode), true);
}

void NavigationManager::SetCurrentLocation(NavigationNode aNewNode, bool aAndLogLastLocation)
{
    if (aAndLogLastLocation)
        UpdateLastLocation(aNewNode.name);
    State()._currentLocation = aNewNode;
    CentralDispatch::OnMenuPanelLoaded.Raise(aNewNode);
}

void NavigationManager::UpdateLastLocation(const std::string& aNewLocationName, bool aAndLogLastLocation)
{
    NavigationState& state = State();
    const double now = std::floor(Time::Now() / Time::kFixedStep) * Time::kFixedStep;
    // Cut to whole seconds: from 10.0 to 12.96 counts as 2, and a stay under one second is not
    // reported. The count restarts below either way, so fractions are not carried over.
    const int seconds = int(now - state.lastFixedTime);
    if (aAndLogLastLocation && !state._lastLocationName.empty() && seconds > 0)
        AnalyticsManager::Navigation(state._lastLocationName, seconds);
    state.lastFixedTime = now;
    state._lastLocationName = aNewLocationName;
}

bool NavigationManager::IsInTransition(bool shouldBegin)
{
    if (State().inTransition)
        return true;
    if (shouldBegin)
        BeginTransition();
    return false;
}

void NavigationManager::BeginTransition()
{
    SetTransition(true);
}

void NavigationManager::EndTransition()
{
    SetTransition(false);
}

void NavigationManager::EndTransitionAfterFailureCooldown()
{
    // Without a host no sequence can wait, so input comes back at once instead of staying off.
    if (const Ref<Component> host = State()._coRoutineProxy)
        host->StartSequence(EndTransitionAfter(kFailureCooldownSeconds));
    else
        EndTransition();
}

UiDispatcher& NavigationManager::GetEventSystem()
{
    return UiDispatcher::Current();
}

const NavigationManager::Data& NavigationManager::GetNodeData()
{
    return State()._dataForNextNode;
}

const std::any* NavigationManager::FindNodeValue(std::string_view key)
{
    const Data& data = GetNodeData();
    if (!data)
        return nullptr;
    // Looks up by view without building a string, thanks to the map's transparent comparator. The
    // pointer is good only until the key is removed or the node data is replaced.
    const auto found = data->find(key);
    return found == data->end() ? nullptr : &found->second;
}

void NavigationManager::RemoveNodeDataSpecificKey(std::string_view keyRequested)
{
    // Erasing the last key leaves an empty map, so `HasNodeData` still gives true.
    if (Data& data = State()._dataForNextNode)
        data->erase(std::string(keyRequested));
}

void NavigationManager::SetNodeDataSpecificKey(std::string newKey, std::any newData)
{
    Data& data = State()._dataForNextNode;
    if (!data)
        data.emplace();
    // An existing value is replaced, even by one of another type.
    data->insert_or_assign(std::move(newKey), std::move(newData));
}

} // namespace game
