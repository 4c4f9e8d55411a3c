#pragma once

#include "game/Prelude.h"

namespace game {

class MenuSceneController;

/// The entries of the menu scene's side menu. Each slides the side menu away first and then opens its screen, so
/// that input stays off from the tap to the end of the slide.
class SideMenuController final : public Component {
public:
    Ref<MenuSceneController> mMenuScene;

    /// Opens the menu panel of that name, as the home panel's buttons do.
    void OnButtonLoadMenu(std::string aMenuName);
    /// Opens the modal menu of that name over the panel, as the home panel's buttons do.
    void OnButtonLoadModalMenu(std::string aModalName);

private:
    /// Begins a transition and closes the side menu, then runs the action. Does nothing while the side menu moves or
    /// another transition runs.
    void CloseThen(Callback<> then);
};
BOOST_DESCRIBE_STRUCT(SideMenuController, (Component), (mMenuScene, OnButtonLoadMenu, OnButtonLoadModalMenu))

} // namespace game
