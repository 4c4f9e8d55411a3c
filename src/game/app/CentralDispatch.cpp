/*
 * Gives the application-wide events their storage and drops the subscribers of nearly all of them
 * when a session is reset. The events are static, so raisers and subscribers share them without
 * holding any object, and handlers added during one session would otherwise still be there in the
 * next. `GameManager::unloadSubManagers` runs the reset just before it destroys the managers that
 * may have subscribed.
 */
#include "game/app/CentralDispatch.h"

namespace game {

// Left out of the reset below, so a start-up failure that `GameManager::publishRestError` or
// `publishBundleError` raises after a restart still reaches those who subscribed before it.
Event<const BFM_Exception&> CentralDispatch::OnError;
Event<BFM_Enums::QualityType> CentralDispatch::OnQualityChange;
Event<bool, BFM_Enums::MenuPanelMovement> CentralDispatch::OnMenuHidePanelForPopUp;
Event<bool> CentralDispatch::OnMenuTopBarCurrencyOnly;
Event<const NavigationNode&> CentralDispatch::OnMenuButtonClicked;
Event<const NavigationNode&> CentralDispatch::OnMenuPanelLoaded;
Event<const NavigationNode&> CentralDispatch::OnModalMenuButtonClicked;
Event<> CentralDispatch::OnLoadIntoGameMode;
Event<> CentralDispatch::OnSceneLoadFinished;
Event<> CentralDispatch::OnNotificationsChanged;
Event<> CentralDispatch::OnBackButtonClicked;
Event<> CentralDispatch::OnHomeButtonClicked;
Event<> CentralDispatch::OnTopBarHomeButtonClicked;
Event<> CentralDispatch::OnLogOutClicked;
Event<const std::string&> CentralDispatch::OnStartMenuLoadingPanel;
Event<SceneObject*> CentralDispatch::OnProgressNeeded;
Event<float> CentralDispatch::OnProgressChange;
Event<> CentralDispatch::OnProgressDone;
Event<> CentralDispatch::OnEndMenuLoadingPanel;
Event<> CentralDispatch::OnScreenRotation;
Event<> CentralDispatch::OnNavigationExciterFinish;
Event<bool> CentralDispatch::OnNavigationTransitionChange;
Event<const std::string&, const std::string&> CentralDispatch::OnToastNotification;
Event<> CentralDispatch::OnStickyNoficationAdded;
Event<> CentralDispatch::OnShowStore;
Event<bool, bool> CentralDispatch::OnEnableMenu3DBG;
Event<> CentralDispatch::OnIAPSuccess;
Event<const NetworkListEvent<NetworkPlayerInfo>&> CentralDispatch::OnNetworkPlayerListChange;
Event<bool> CentralDispatch::OnDebugAllowedChanged;
Event<std::uint64_t> CentralDispatch::OnAnyClientConnected;
Event<std::uint64_t> CentralDispatch::OnAnyClientDisconnected;
Event<const std::string&> CentralDispatch::OnDebugObjectScoreDisplay;
Event<bool, std::uint8_t> CentralDispatch::OnTargetHitAccuracy;
Event<const PlayerEmoteData&, std::uint8_t> CentralDispatch::OnPlayerEmote;

// Goes event by event, since nothing enumerates them: an event added above keeps its subscribers
// across a session reset until it gets a line here as well. A subscriber that outlives the reset
// has to add itself again to the events cleared here.
void CentralDispatch::RemoveAllSubscriptions()
{
    OnMenuHidePanelForPopUp.Clear();
    OnMenuTopBarCurrencyOnly.Clear();
    OnMenuButtonClicked.Clear();
    OnMenuPanelLoaded.Clear();
    OnModalMenuButtonClicked.Clear();
    OnLoadIntoGameMode.Clear();
    OnSceneLoadFinished.Clear();
    OnNotificationsChanged.Clear();
    OnBackButtonClicked.Clear();
    OnHomeButtonClicked.Clear();
    OnTopBarHomeButtonClicked.Clear();
    OnStartMenuLoadingPanel.Clear();
    OnProgressNeeded.Clear();
    OnProgressChange.Clear();
    OnProgressDone.Clear();
    OnEndMenuLoadingPanel.Clear();
    OnScreenRotation.Clear();
    OnNavigationExciterFinish.Clear();
    OnNavigationTransitionChange.Clear();
    OnToastNotification.Clear();
    OnStickyNoficationAdded.Clear();
    OnShowStore.Clear();
    OnEnableMenu3DBG.Clear();
    OnIAPSuccess.Clear();
    OnNetworkPlayerListChange.Clear();
    OnDebugAllowedChanged.Clear();
    OnAnyClientConnected.Clear();
    OnAnyClientDisconnected.Clear();
    OnDebugObjectScoreDisplay.Clear();
    OnTargetHitAccuracy.Clear();
    OnPlayerEmote.Clear();
}

} // namespace game
