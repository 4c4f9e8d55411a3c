#pragma once

#include "engine/ui/Canvas.h"
#include "game/ui/menus/ModalMenu.h"
#include "game/ui/menus/ModalMenuNavData.h"
#include "game/ui/navigation/NavigationNode.h"

namespace game {

/// A menu that opens over the current screen, in front of every canvas, and destroys itself once closed. A subclass
/// that overrides `OnStart` or `OnDestroy` calls this class's.
class ModalMenuController : public Component {
public:
    bool _doesTapOutsidePanelClosePanel = true;
    bool _doesBlockAllOtherButtonPushes = true;
    bool _showOnStart = true;
    /// When unset, the one on this object.
    OptionalRef<ModalMenu> modalMenu;

    Event<> mShowCallback;
    Event<> mHideCallback;
    Event<> mCloseStartCallback;
    Event<> mReactivateCallback;

    /// Runs in the menu's first frame, and takes effect once.
    virtual void Init();
    /// Opens a menu that does not show on start.
    virtual void Show();
    /// Does nothing during a transition, and holds one while it closes.
    virtual void Close();
    /// Leaves the menu panel where it is.
    virtual void CloseNoSound(bool skipTransitionCheck = false);
    /// These two neither ask for the transition nor touch it, and leave the menu panel where it is.
    void CloseNoTransitionCheck();
    void CloseNoSoundNoTransitionCheck();

    virtual bool handleBackButton();
    void Back() { handleBackButton(); }

    /// Hides the menu while another is on top of it.
    void InactivateThisModal();
    /// Brings it back, and then ends the transition.
    void ReActivateThisModal();
    /// Opens another modal menu in this one's place: this one hides until that one has closed, so that one dialog
    /// shows at a time.
    void OpenInPlace(std::string name, NodeData data = {}, bool skipTransitionCheck = false);

    /// It has begun to close, in whichever way.
    bool IsClosing() const { return isClosed || mLeaving; }

protected:
    void OnStart() override { Init(); }
    void OnDestroy() override;

    virtual void OnShowComplete();
    virtual void OnCloseComplete();
    virtual void OnNoTransitionCheckCloseComplete();

    Ref<ModalMenuAnimationController> modalMenuAnimationController;
    Ref<Canvas> modalCanvas;
    BFM_Enums::MenuPanelMovement mMainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_NO_MOVEMENT;
    bool mCallbackHandlesTransition = false;
    bool isClosed = false;

private:
    void ReadNavData();
    void MovePanelAside(bool aside) const;
    void BringCanvasToFront();
    void BeginLeaving();
    void Open(Callback<> onShown);
    Sequence ReturnAfterPopups();

    bool mInitialised = false;
    bool mLeaving = false;
    SequenceHandle mReturn;
};
BOOST_DESCRIBE_STRUCT(ModalMenuController, (Component),
                      (_doesTapOutsidePanelClosePanel, _doesBlockAllOtherButtonPushes, _showOnStart, modalMenu, Show,
                       Close, CloseNoTransitionCheck, Back))

} // namespace game
