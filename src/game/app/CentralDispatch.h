#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace engine {
template <class T>
struct NetworkListEvent;
} // namespace engine

namespace protocol {
struct PlayerEmoteData;
} // namespace protocol

namespace game {

struct BFM_Exception;
struct NavigationNode;
struct NetworkPlayerInfo;

/// The application-wide events, through which raisers and subscribers need not know each other. Main thread only.
class CentralDispatch {
public:
    static Event<const BFM_Exception&> OnError;
    static Event<BFM_Enums::QualityType> OnQualityChange;
    /// True when a modal menu opens and false when it closes, with what moves aside for it.
    static Event<bool, BFM_Enums::MenuPanelMovement> OnMenuHidePanelForPopUp;
    static Event<bool> OnMenuTopBarCurrencyOnly;
    /// The menu panel to open.
    static Event<const NavigationNode&> OnMenuButtonClicked;
    static Event<const NavigationNode&> OnMenuPanelLoaded;
    /// The modal menu to open.
    static Event<const NavigationNode&> OnModalMenuButtonClicked;
    static Event<> OnLoadIntoGameMode;
    static Event<> OnSceneLoadFinished;
    /// The count of unread news or unseen tips changed.
    static Event<> OnNotificationsChanged;
    static Event<> OnBackButtonClicked;
    static Event<> OnHomeButtonClicked;
    static Event<> OnTopBarHomeButtonClicked;
    static Event<> OnLogOutClicked;
    static Event<const std::string&> OnStartMenuLoadingPanel;
    /// Shows the busy spinner, over the given object or with null in its own place.
    static Event<SceneObject*> OnProgressNeeded;
    /// The loading screen's bar, from 0 to 1.
    static Event<float> OnProgressChange;
    /// Hides the busy spinner.
    static Event<> OnProgressDone;
    static Event<> OnEndMenuLoadingPanel;
    static Event<> OnScreenRotation;
    /// A celebration overlay, or a popup that stood in for one, has ended.
    static Event<> OnNavigationExciterFinish;
    /// True when a transition begins.
    static Event<bool> OnNavigationTransitionChange;
    /// Title and body.
    static Event<const std::string&, const std::string&> OnToastNotification;
    static Event<> OnStickyNoficationAdded;
    static Event<> OnShowStore;
    /// Whether to show the background, and whether to unload it.
    static Event<bool, bool> OnEnableMenu3DBG;
    static Event<> OnIAPSuccess;
    static Event<const NetworkListEvent<NetworkPlayerInfo>&> OnNetworkPlayerListChange;
    static Event<bool> OnDebugAllowedChanged;
    /// The client id.
    static Event<std::uint64_t> OnAnyClientConnected;
    /// The client id.
    static Event<std::uint64_t> OnAnyClientDisconnected;
    static Event<const std::string&> OnDebugObjectScoreDisplay;
    /// Whether the shot counts as a hit, and the shooter's player number.
    static Event<bool, std::uint8_t> OnTargetHitAccuracy;
    /// The emote and the player number.
    static Event<const PlayerEmoteData&, std::uint8_t> OnPlayerEmote;

    /// For a session reset. `OnError`, `OnQualityChange` and `OnLogOutClicked` keep their subscribers.
    static void RemoveAllSubscriptions();
};

} // namespace game
