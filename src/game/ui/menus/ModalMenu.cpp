/*
 * Sets up a modal menu's dimmed panel and its dialog, and animates the two together.
 * `ModalMenu::Init` has to come before the animation controller's `Init`, because it looks up the
 * image that the latter makes transparent. That second `Init` must in turn precede `Show` and
 * `Close`, which reach the dialog through the menu stored there.
 */
#include "game/ui/menus/ModalMenu.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/popups/ModalPanel.h"
#include "game/ui/widgets/DialogTweens.h"

namespace game {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kDimOpacity = 0.65f;
constexpr float kDimSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(ModalMenu)
REGISTER_COMPONENT(ModalMenuAnimationController)

void ModalMenu::Init(bool doesTapOutsidePanelClosePanel, bool doesBlockAllOtherButtonPushes)
{
    modalPanelObject->SetActive(true);
    modalDialogObject->SetActive(false);
    modalDimPlane = modalPanelObject->GetComponent<Image>();
    // Without an image the function ends here, and a button on the panel keeps the state it had.
    if (!modalDimPlane)
        return;
    modalDimPlane->SetCatchesPointer(doesBlockAllOtherButtonPushes);
    // When other buttons are not blocked, `doesTapOutsidePanelClosePanel` has no effect and the
    // button is left as it was.
    if (const Ref<Button> outside = modalPanelObject->GetComponent<Button>(); outside && doesBlockAllOtherButtonPushes)
        outside->SetEnabled(doesTapOutsidePanelClosePanel);
}

void ModalMenu::ClosePanel()
{
    if (const Ref<Animator> animator = modalPanelObject->GetComponent<Animator>())
        animator->SetTrigger("Hide");
}

void ModalMenu::Back()
{
    GetComponent<ModalMenuController>()->Back();
}

void ModalMenu::PopupsChanged()
{
    if (!closeButton)
        return;
    const bool covered =
        std::ranges::any_of(modalPanelObject->GetComponentsInChildren<ModalPanel>(), [](const Ref<ModalPanel>& popup) {
            return popup->Details().doesBlockAllOtherButtonPushes && !popup->IsClosing();
        });
    SceneObject& close = closeButton->Object();
    // `mCloseHidden` records that this method hid the button. If the button was already inactive
    // when a popup covered the menu, the flag stays false and the button is not shown afterwards.
    // A second popup leaves the flag true, so the button returns only when no blocking popup
    // remains.
    if (covered && close.IsActive()) {
        close.SetActive(false);
        mCloseHidden = true;
    } else if (!covered && std::exchange(mCloseHidden, false)) {
        close.SetActive(true);
    }
}

void ModalMenuAnimationController::Init(ModalMenu& modalMenu)
{
    _modalMenu = &modalMenu;
    if (modalMenu.modalDimPlane)
        modalMenu.modalDimPlane->SetAlpha(0);
}

void ModalMenuAnimationController::Show(Callback<> OnShowComplete)
{
    // Completion depends on the dialog's tween alone; the fade is not waited for.
    GrowDialog(*_modalMenu->modalDialogObject, kStartScale).OnComplete(std::move(OnShowComplete));
    FadeDimPlane(kDimOpacity);
}

void ModalMenuAnimationController::Close(Callback<> OnCloseComplete)
{
    ShrinkDialog(*_modalMenu->modalDialogObject).OnComplete(std::move(OnCloseComplete));
    FadeDimPlane(0);
}

void ModalMenuAnimationController::FadeDimPlane(float opacity)
{
    if (const Ref<Image> dimPlane = _modalMenu->modalDimPlane) {
        // A menu closed within half a second of opening still has its fade-in running, and two
        // tweens would then compete for the same opacity.
        KillTweens(dimPlane);
        TweenFade(*dimPlane, opacity, kDimSeconds);
    }
}

} // namespace game
