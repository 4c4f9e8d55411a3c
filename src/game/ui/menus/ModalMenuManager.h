#pragma once

#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/navigation/NavigationNode.h"

namespace game {

/// Opens the modal menus that navigation asks for. It belongs to its scene; a scene without one has no modal menus.
class ModalMenuManager final : public Component {
public:
    /// Menus that load with the scene. Any other is the template "modals/<name>".
    std::vector<Ref<SceneObject>> modalMenuPrefabs;

    static Ref<ModalMenuManager> Instance() { return _instance; }

    /// A name with no template is logged, and ends the transition. A template that cannot be loaded opens the error
    /// scene.
    void LoadMenuModal(const NavigationNode& node);
    void returnPrefab(ModalMenuController& modal);
    /// Presses back on each, from the bottom up.
    void CloseAll();
    bool handleBackButton();

    /// The top one. A menu counts until it is destroyed.
    Ref<ModalMenuController> GetCurrentMenuController() const;
    int GetMenuStackCount() const { return int(menuControllerStack.size()); }
    /// The menu that `menu` stands on, if any.
    Ref<ModalMenuController> GetMenuBelow(const ModalMenuController& menu) const;

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> FindTemplate(const std::string& name) const;

    static inline Ref<ModalMenuManager> _instance;
    std::vector<Ref<ModalMenuController>> menuControllerStack;
};
BOOST_DESCRIBE_STRUCT(ModalMenuManager, (Component), (modalMenuPrefabs))

} // namespace game
