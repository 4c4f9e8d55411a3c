#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The two objects of a modal menu: the dimmed area and the dialog in it.
class ModalMenu final : public Component {
public:
    Ref<SceneObject> modalPanelObject;
    Ref<SceneObject> modalDialogObject;
    /// Hidden while a popup that blocks the menu is open in it, until the popup starts closing: it would look as if
    /// it could still be pressed.
    OptionalRef<Button> closeButton;
    /// The panel's image, if it has one; known after `Init`.
    Ref<Image> modalDimPlane;

    void Init(bool doesTapOutsidePanelClosePanel, bool doesBlockAllOtherButtonPushes);
    /// For a panel with an animator: sets its trigger "Hide".
    void ClosePanel();
    void KillPanel() { Destroy(modalPanelObject); }
    void HidePanel() { modalPanelObject->SetActive(false); }
    void ShowPanel() { modalPanelObject->SetActive(true); }
    /// Presses back on the controller beside it, of whatever class that is.
    void Back();
    /// A popup in the menu opened or closed.
    void PopupsChanged();

private:
    bool mCloseHidden = false;
};
BOOST_DESCRIBE_STRUCT(ModalMenu, (Component),
                      (modalPanelObject, modalDialogObject, closeButton, ClosePanel, KillPanel, HidePanel, ShowPanel,
                       Back))

/// Grows and shrinks a modal menu's dialog, and fades its dimmed area.
class ModalMenuAnimationController final : public Component {
public:
    void Init(ModalMenu& modalMenu);
    void Show(Callback<> OnShowComplete);
    void Close(Callback<> OnCloseComplete);

private:
    void FadeDimPlane(float opacity);

    Ref<ModalMenu> _modalMenu;
};
BOOST_DESCRIBE_STRUCT(ModalMenuAnimationController, (Component), ())

} // namespace game
