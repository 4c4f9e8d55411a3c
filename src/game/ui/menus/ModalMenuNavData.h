#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// What the opener of a modal menu hands to it, under `NodeKey::ModalMenuNavData`.
struct ModalMenuNavData {
    BFM_Enums::MenuPanelMovement mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_NO_MOVEMENT;
    /// These run when the menu has finished opening, and closing.
    Callback<> showCallback;
    Callback<> hideCallback;
    /// The hide callback ends the transition, so the menu does not.
    bool callbackHandlesTransition = false;
};

} // namespace game
