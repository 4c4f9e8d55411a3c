#pragma once

#include "game/ui/navigation/IBackButtonOverride.h"
#include "game/ui/navigation/NavigationNode.h"

namespace engine {
class UiDispatcher;
}

namespace game {

struct BF_AssetBundleResponse;
struct ErrorDisplay;

/// The one way between screens. It keeps the back stack, the data for the next screen, and the transition: the lock
/// that holds off input and other loads while a screen changes.
class NavigationManager {
public:
    using Data = std::optional<NodeData>;

    static constexpr const char* kStartScene = "GameLoadScene";
    static constexpr const char* kMenuScene = "MenuScene";
    static constexpr const char* kErrorScene = "ErrorScene";
    static inline const NavigationNode mainMenuNode{NavigationNodeType::MenuPanel, "MainMenu"};
    static inline const NavigationNode gameScene{NavigationNodeType::Scene, "Game"};
    /// The least seconds between the starts of two scene loads.
    static constexpr float minSceneTime = 6;

    /// The host runs the scene loads, so it outlives scenes. A second call does nothing until `RestartGame`.
    static void Initialize(Component* host);
    /// Forgets the back stack and the host.
    static void RestartGame();

    /// Begins a transition, or is dropped during one unless `skipTransitionCheck`. The location changes at once, and
    /// the scene later. A networked load keeps the node data as it is.
    static void LoadNavigationNode(NavigationNode nodeToGoTo, bool addToStack = false, Data dataForNextNode = {},
                                   bool skipTransitionCheck = false, bool endTransitionOnSceneLoadFinish = true,
                                   bool useNetworkLoading = false);
    static void LoadScene(std::string name, bool addToStack = false, Data objectForNextNode = {},
                          bool skipTransitionCheck = false);
    /// Loads the menu scene anew. Within it, raise `CentralDispatch::OnMenuButtonClicked` instead.
    static void LoadMenuPanel(std::string name, bool addToStack = false, Data objectForNextNode = {},
                              bool skipTransitionCheck = false);
    static void LoadMenuOverlay(std::string name, bool addToStack = false, Data objectForNextNode = {},
                                bool skipTransitionCheck = false);
    static void LoadGameMode(std::string name, bool addToStack = false, Data objectForNextNode = {},
                             bool skipTransitionCheck = false, bool useNetworkLoading = false);
    static void LoadSceneAsync(std::string sceneName, bool addToStack, bool endTransitionOnSceneLoadFinish,
                               bool useNetworkLoading);
    /// The present scene is about to be replaced, and the node data is already the next one's.
    static bool IsLoadingScene();
    /// Works during a transition too.
    static void LoadErrorScene(ErrorDisplay errorDisplay);
    static void OnBundleDownloadError(const BF_AssetBundleResponse& response);

    static void GoBack();
    static void GoBackWithData(Data objectForNextNode, bool endTransitionOnSceneLoadFinish = true);
    /// Closes the modal menus and returns to the main menu, even during a transition.
    static void GoHome();
    static void ClearSceneStack();
    static bool canGoBack();
    /// The main menu when the back stack is empty.
    static NavigationNode getBackLocation();
    static NavigationNode getCurrentLocation();

    /// The menu scene went forward, or back, to a panel without a scene load.
    static void MenuPanelLoaded(NavigationNode newNode, bool addToStack);
    static void MenuPanelUnloaded(NavigationNode newNode);
    static void SetCurrentLocation(NavigationNode aNewNode, bool aAndLogLastLocation);
    /// Starts counting the time on a screen, after reporting that on the one before.
    static void UpdateLastLocation(const std::string& aNewLocationName, bool aAndLogLastLocation = true);

    /// When none runs it gives false and BEGINS ONE, which the caller must see ended. Pass false only to ask.
    static bool IsInTransition(bool shouldBegin = true);
    static void BeginTransition();
    static void EndTransition();
    /// Gives input back after a short pause in real time.
    static void EndTransitionAfterFailureCooldown();
    static UiDispatcher& GetEventSystem();

    static const Data& GetNodeData();
    static bool HasNodeData() { return GetNodeData().has_value(); }
    static bool HasNodeDataSpecificKey(std::string_view keyRequested) { return FindNodeValue(keyRequested); }
    static void RemoveNodeDataSpecificKey(std::string_view keyRequested);
    static void SetNodeDataSpecificKey(std::string newKey, std::any newData);

    /// Nothing when the key is absent or holds another type.
    template <class T>
    static std::optional<T> GetNodeValue(std::string_view key)
    {
        const T* value = std::any_cast<T>(FindNodeValue(key));
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    /// The same, and removes the key.
    template <class T>
    static std::optional<T> TakeNodeValue(std::string_view key)
    {
        std::optional<T> value = GetNodeValue<T>(key);
        RemoveNodeDataSpecificKey(key);
        return value;
    }

    /// Shows a celebration overlay; with `addToStack`, once those before it have ended.
    static void PlayUIExciter(NodeData objectForNextNode, bool addToStack = true);
    static void ExciterFinish();
    static Ref<SceneObject> GetLastExciter();
    static bool IsExciterStackPlaying();

private:
    static const std::any* FindNodeValue(std::string_view key);
    static void OpenModalMenu(const NavigationNode& node);
    static Sequence AsynchronousLoad(std::string scene, bool endTransitionOnSceneLoadFinish, bool useNetworkLoading);
};

} // namespace game
