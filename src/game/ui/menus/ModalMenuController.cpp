/*
 * Runs a modal menu from its first frame to its destruction. `Init` reads the navigation data,
 * moves the main panel aside, puts the canvas in front and opens the dialog; `OnShowComplete` then
 * ends the navigation transition. The closing paths differ in whether they ask for a transition
 * and play a sound, but share `mLeaving`, so that only the first one takes effect. `OpenInPlace`
 * chains menus by making this one's return the hide callback of the next.
 */
#include "game/ui/menus/ModalMenuController.h"

#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/BackButtonController.h"
#include "game/ui/widgets/CanvasOrder.h"

namespace game {
namespace {

/// Lets the dimmed area finish fading.
constexpr double kLingerSeconds = 0.25;
/// Keeps the menus' cameras from seeing each other's canvases.
constexpr float kCameraSpacing = 100;

} // namespace

REGISTER_COMPONENT(ModalMenuController)

void ModalMenuController::Init()
{
    // A second run would add the navigation callbacks again and push the camera onto the main
    // camera's stack twice.
    if (std::exchange(mInitialised, true))
        return;
    // Must come before `MovePanelAside`, which does nothing while the movement still has its
    // default value.
    ReadNavData();
    MovePanelAside(true);
    BringCanvasToFront();

    if (!modalMenu)
        modalMenu = GetComponent<ModalMenu>();
    if (!modalMenu)
        return;
    modalMenu->Init(_doesTapOutsidePanelClosePanel, _doesBlockAllOtherButtonPushes);
    modalMenuAnimationController = GetComponent<ModalMenuAnimationController>();
    if (modalMenuAnimationController)
        modalMenuAnimationController->Init(*modalMenu);

    // A menu with `_showOnStart` off waits for `Show`. Without an animation controller the
    // transition still ends now; with one, it lasts until the animation that `Show` starts has
    // completed.
    if (_showOnStart)
        Open({this, &ModalMenuController::OnShowComplete});
    else if (!modalMenuAnimationController)
        OnShowComplete();
}

void ModalMenuController::ReadNavData()
{
    if (const auto data = NavigationManager::GetNodeValue<ModalMenuNavData>(NodeKey::ModalMenuNavData)) {
        mMainMenuPanelMovement = data->mainMenuPanelMovement;
        mShowCallback.Add(data->showCallback);
        mHideCallback.Add(data->hideCallback);
        // An absent key is normal and stays silent. Only a key whose value has another type is
        // logged, and the defaults then remain.
        mCallbackHandlesTransition = data->callbackHandlesTransition;
    } else if (NavigationManager::HasNodeDataSpecificKey(NodeKey::ModalMenuNavData)) {
        BF_Logger::LogAppTrace("ModalMenuController:Init | Node data error: the value is no ModalMenuNavData");
    }
}

void ModalMenuController::MovePanelAside(bool aside) const
{
    if (mMainMenuPanelMovement != BFM_Enums::MenuPanelMovement::MENU_NO_MOVEMENT)
        CentralDispatch::OnMenuHidePanelForPopUp.Raise(aside, mMainMenuPanelMovement);
}

void ModalMenuController::BringCanvasToFront()
{
    modalCanvas = Object().GetComponentInChildren<Canvas>(Search::IncludeInactive);
    if (!modalCanvas)
        return;
    const int order = OrderInFrontOf(CanvasesToCover());
    modalCanvas->SetSortingOrder(order);

    const Ref<Camera> own = modalCanvas->mCamera;
    const Ref<Camera> main = Camera::Main();
    // A canvas with no camera, or one that shares the main camera, needs only its sorting order.
    if (!own || own == main)
        return;
    own->mDepth = main ? float(order - 1) : -1;
    if (main) {
        // Emptied entries go first, because the stack's size sets the position below. On an empty
        // stack the first menu's camera lands at y 100 and the next at 200.
        std::erase(main->mStack, nullptr);
        main->mStack.push_back(own);
        own->Object().SetPosition({0, kCameraSpacing * float(main->mStack.size()), 0});
    }
}

// Without an animation controller `onShown` runs before this returns; otherwise it runs when the
// animation completes.
void ModalMenuController::Open(Callback<> onShown)
{
    if (modalMenuAnimationController)
        return modalMenuAnimationController->Show(std::move(onShown));
    modalMenu->modalDialogObject->SetActive(true);
    onShown();
}

void ModalMenuController::Show()
{
    if (!_showOnStart)
        Open({this, &ModalMenuController::OnShowComplete});
}

void ModalMenuController::OnShowComplete()
{
    // The transition ends before the callbacks run, so a handler that navigates is not held up by
    // this menu's own opening.
    NavigationManager::EndTransition();
    mShowCallback.Raise();
}

// Reports the press as handled even when `Close` declines it, for instance during a transition.
bool ModalMenuController::handleBackButton()
{
    Close();
    return true;
}

void ModalMenuController::Close()
{
    // `IsClosing` is tested first, so a menu that is already closing does not ask for the
    // transition again.
    if (IsClosing() || NavigationManager::IsInTransition(true))
        return;
    BF_Logger::LogAppTrace("Closing {}", Name());
    isClosed = true;
    if (const auto backButton = Object().GetComponentInChildren<BackButtonController>())
        backButton->Hide();
    MovePanelAside(false);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // The transition was obtained above, so the check is skipped; asking again would find it
    // running and leave the menu open.
    CloseNoSound(true);
}

void ModalMenuController::CloseNoSound(bool skipTransitionCheck)
{
    // Tests `mLeaving` and not `IsClosing()`, since `Close` has set `isClosed` by the time it
    // calls this. A menu without an animation controller does not ask for the transition at all.
    if (mLeaving || (modalMenuAnimationController && !skipTransitionCheck && NavigationManager::IsInTransition(true)))
        return;
    BeginLeaving();
    if (modalMenuAnimationController) {
        modalMenuAnimationController->Close({this, &ModalMenuController::OnCloseComplete});
    } else {
        if (modalMenu)
            modalMenu->HidePanel();
        OnCloseComplete();
    }
    // Without an animation `OnCloseComplete` has already run, so handlers of `mHideCallback` are
    // called before these.
    mCloseStartCallback.Raise();
}

void ModalMenuController::BeginLeaving()
{
    mLeaving = true;
    // A popup that opens from now on must not choose this canvas, and go with it.
    if (modalCanvas)
        modalCanvas->Object().SetName(std::string(CanvasName::kProgress));
}

void ModalMenuController::OnCloseComplete()
{
    // When this flag is set, the transition is still held as `mHideCallback` is raised, and ending
    // it is up to whoever supplied the callback.
    if (mCallbackHandlesTransition) {
        BF_Logger::LogAppTrace("ModalMenuController: Closed {}, delay transition ", Name());
    } else {
        NavigationManager::EndTransition();
        BF_Logger::LogAppTrace("ModalMenuController: Closed {}, end transition ", Name());
    }
    // What is left of the dimmed area must not swallow the player's next tap.
    if (modalMenu && modalMenu->modalDimPlane)
        modalMenu->modalDimPlane->SetCatchesPointer(false);
    mHideCallback.Raise();
    // Read after the hide callbacks, which may themselves have changed the panel. A panel that
    // `HidePanel` switched off has nothing left to fade, so its menu goes without the 0.25 second
    // delay.
    const bool isFading =
        modalMenu && modalMenu->modalPanelObject && modalMenu->modalPanelObject->IsActiveInHierarchy();
    Destroy(Object(), isFading ? kLingerSeconds : 0);
}

void ModalMenuController::CloseNoTransitionCheck()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    CloseNoSoundNoTransitionCheck();
}

void ModalMenuController::CloseNoSoundNoTransitionCheck()
{
    if (mLeaving)
        return;
    BeginLeaving();
    if (modalMenuAnimationController)
        modalMenuAnimationController->Close({this, &ModalMenuController::OnNoTransitionCheckCloseComplete});
    else
        OnNoTransitionCheckCloseComplete();
}

// Unlike `OnCloseComplete`, it leaves the transition as it stands and destroys the menu without a
// delay.
void ModalMenuController::OnNoTransitionCheckCloseComplete()
{
    BF_Logger::LogAppTrace("ModalMenuController: Closed {} ", Name());
    mLeaving = true;
    Destroy(Object());
    mHideCallback.Raise();
}

void ModalMenuController::InactivateThisModal()
{
    BF_Logger::LogAppTrace("Inactivating {}", Name());
    modalMenu->HidePanel();
}

void ModalMenuController::ReActivateThisModal()
{
    // `CloseAll` closes a hidden menu together with the one that would bring it back.
    if (IsClosing())
        return NavigationManager::EndTransition();
    // A popup that the menu on top left behind, such as its thanks, stands alone until it is answered.
    if (ModalManager::IsPopupUp()) {
        // Ended before the wait, so that the popup can be answered and can navigate in the
        // meantime.
        NavigationManager::EndTransition();
        mReturn = StartSequence(ReturnAfterPopups());
        return;
    }
    modalMenu->ShowPanel();
    // `EndTransition` is passed in place of `OnShowComplete`, so `mShowCallback` is not raised a
    // second time. Listeners get `mReactivateCallback`, possibly while the dialog is still
    // growing.
    Open(&NavigationManager::EndTransition);
    mReactivateCallback.Raise();
    BF_Logger::LogAppTrace("Reactivating {}", Name());
}

Sequence ModalMenuController::ReturnAfterPopups()
{
    co_await Until([] { return !ModalManager::IsPopupUp(); });
    // Starts again from the top, so a menu that began closing during the wait stays closed, and a
    // new popup starts another wait.
    ReActivateThisModal();
}

void ModalMenuController::OpenInPlace(std::string name, NodeData data, bool skipTransitionCheck)
{
    ModalMenuNavData navData;
    // The value must hold exactly a `ModalMenuNavData`; `std::any_cast` throws for any other type.
    if (const auto given = data.find(NodeKey::ModalMenuNavData); given != data.end())
        navData = std::any_cast<ModalMenuNavData>(given->second);
    // Replaces a hide callback that the caller put in the data. The show callback and the
    // transition flag are kept.
    navData.hideCallback = {this, &ModalMenuController::ReActivateThisModal};
    // The panel stays where this menu has put it, or it would slide back in while this one is still open, and once
    // more when it closes.
    if (mMainMenuPanelMovement != BFM_Enums::MenuPanelMovement::MENU_NO_MOVEMENT)
        navData.mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_NO_MOVEMENT;
    data[NodeKey::ModalMenuNavData] = navData;
    const Ref<ModalMenuManager> manager = ModalMenuManager::Instance();
    // The stack's growth tells whether the menu opened: from 1 to 2 this one hides, from 1 to 1 it
    // stays. This relies on the new menu being on the stack when `LoadMenuOverlay` returns.
    const int before = manager ? manager->GetMenuStackCount() : 0;
    NavigationManager::LoadMenuOverlay(std::move(name), false, std::move(data), skipTransitionCheck);
    // A refused request leaves this menu where it is.
    if (manager && manager->GetMenuStackCount() > before)
        InactivateThisModal();
}

void ModalMenuController::OnDestroy()
{
    // Done on destruction, so the stack is updated whichever way the menu closed.
    if (const Ref<ModalMenuManager> manager = ModalMenuManager::Instance())
        manager->returnPrefab(*this);
}

} // namespace game
