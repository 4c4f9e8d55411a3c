#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/scene/BundleConsumer.h"
#include "game/playfield/camera/CameraController.h"
#include "game/ui/navigation/NavigationNode.h"

namespace game {

class GameAreaController;
class MenuPanelAnimationController;

/// The shell around the menu panels: a level as the backdrop, the slides forward and back, and the popups that wait
/// for the player's return. The panel of a node is the template "panels/" + its name.
class MenuSceneController final : public BundleConsumer {
public:
    Ref<Canvas> _menuCanvas;
    Ref<RectTransform> _menuPanelHolder;
    Ref<Image> menuDimPlane;
    Ref<RectTransform> leftPanelMenu;
    Ref<CameraController> m3DCamera;
    Ref<SceneObject> m3DLevelParent;
    /// Shown while the level is not.
    Ref<SceneObject> mFlatBackdrop;
    /// Back was pressed on the root panel, or a slide back has ended.
    SceneEvent<> mOnBackNodeCallback;

    /// Opens or closes the side menu.
    void CentralDispatch_OnLeftMenuRequested();
    /// Whether the side menu is out, or on its way in or out.
    bool IsSideMenuShown() const;
    /// Whether the side menu is out and still.
    bool IsSideMenuOpen() const;
    /// Slides an open side menu away and then runs the action, after the transition has ended. Does nothing while
    /// the side menu moves or is closed.
    void CloseSideMenu(Callback<> then);
    void RefreshDisplay() { CheckPopups(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence loadContextSpecificAssets() override;
    void ControlledStart(std::vector<Asset<Sprite>> sprites) override;
    void SetUpBackdrop(GameAreaController& area);
    void MoveSideMenu(Callback<> then);
    /// Whoever asks for another panel or scene, the side menu goes at once, so that it never stands over another
    /// screen than the one that it was opened on.
    void PutSideMenuAway();

    Ref<MenuPanelAnimationController> LoadMenuPanel(const NavigationNode& node);
    /// Begins a transition and makes the panel. Gives none, with no transition begun, when it cannot.
    Ref<MenuPanelAnimationController> BeginSlideTo(const NavigationNode& node, bool forward);
    void GoBackAScene();
    void AskToQuit();

    void CentralDispatch_OnMenuButtonClicked(const NavigationNode& newScene);
    void CentralDispatch_OnMenuHidePanelForPopUp(bool shouldHide, BFM_Enums::MenuPanelMovement movement);
    void CentralDispatch_OnEnableMenu3DBG(bool aEnable, bool aUnload);
    void CentralDispatch_OnToastNotification(const std::string& title, const std::string& body);
    void OnBackButtonClicked();
    void OnHomeButtonClicked();
    void OnShowStore();

    /// Shows the first that is due of the disconnect message, the critical news and an invitation.
    void CheckPopups();
    bool ShowDisconnectMessage();
    void ShowInvitation();
    Task<> AcceptMatchInvite(std::string aJoinCode);

    Ref<MenuPanelAnimationController> _menuPanel;
    Ref<SceneObject> m3DLevel;
};
BOOST_DESCRIBE_STRUCT(MenuSceneController, (BundleConsumer),
                      (_menuCanvas, _menuPanelHolder, menuDimPlane, leftPanelMenu, m3DCamera, m3DLevelParent,
                       mFlatBackdrop, mOnBackNodeCallback, CentralDispatch_OnLeftMenuRequested))

} // namespace game
