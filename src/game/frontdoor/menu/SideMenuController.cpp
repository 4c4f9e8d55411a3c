/*
 * Answers taps on the side menu's entries. Both go through CloseThen, which hands the opening of
 * the panel or modal menu to the menu scene as the action to run when the slide has ended.
 */
#include "game/frontdoor/menu/SideMenuController.h"

#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/frontdoor/menu/MenuSceneController.h"
#include "game/ui/menus/ModalMenuNavData.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(SideMenuController)

void SideMenuController::CloseThen(Callback<> then)
{
    // IsInTransition begins a transition as well, so the side menu is tested first. MoveSideMenu
    // ends that transition when its slide is over.
    if (!mMenuScene->IsSideMenuOpen() || NavigationManager::IsInTransition())
        return;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mMenuScene->CloseSideMenu(std::move(then));
}

void SideMenuController::OnButtonLoadMenu(std::string aMenuName)
{
    CloseThen(Unowned([aMenuName] {
        CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, aMenuName});
    }));
}

void SideMenuController::OnButtonLoadModalMenu(std::string aModalName)
{
    CloseThen(Unowned([aModalName] {
        const ModalMenuNavData makeWay{.mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_N_TOPBAR};
        NavigationManager::LoadMenuOverlay(aModalName, false, NodeData{{NodeKey::ModalMenuNavData, makeWay}});
    }));
}

} // namespace game
