/*
 * Turns a navigation node into an open modal menu and keeps the open ones on a stack, newest last.
 * While enabled it listens for the dispatch event, finds a template by name, instantiates it and
 * pushes its controller. The controller takes itself off through `returnPrefab` when it is
 * destroyed, and the recorded location then follows the new top.
 */
#include "game/ui/menus/ModalMenuManager.h"

#include "game/app/CentralDispatch.h"
#include "game/content/BF_AssetServer.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(ModalMenuManager)

void ModalMenuManager::OnEnable()
{
    CentralDispatch::OnModalMenuButtonClicked.Add(this, &ModalMenuManager::LoadMenuModal);
}

void ModalMenuManager::OnDisable()
{
    CentralDispatch::OnModalMenuButtonClicked.Remove(this, &ModalMenuManager::LoadMenuModal);
}

Ref<SceneObject> ModalMenuManager::FindTemplate(const std::string& name) const
{
    // The scene's own prefabs take precedence over a template of the same name in the content.
    for (const Ref<SceneObject>& prefab : modalMenuPrefabs) {
        if (prefab->Name() == name)
            return prefab;
    }
    const std::string key = "modals/" + name;
    // A damaged bundle opens the error scene, as any load that fails does.
    if (const Ref<BF_AssetServer> assets = BF_AssetServer::Instance())
        return assets->Holds(key) ? assets->LoadTemplateNow(key) : nullptr;
    // A scene without a session, such as a test's, loads straight from the mounted content.
    Ref<SceneObject> found;
    AssetLibrary& assets = Object().GetWorld().Assets();
    Guarded(key, [&] { found = assets.Has(key) ? assets.LoadTemplate(key) : nullptr; });
    return found;
}

void ModalMenuManager::LoadMenuModal(const NavigationNode& node)
{
    const Ref<SceneObject> prefab = FindTemplate(node.name);
    if (!prefab || !prefab->GetComponentInChildren<ModalMenuController>()) {
        Log::Warning("ModalMenuManager: no modal menu named '{}' can be opened", node.name);
        NavigationManager::EndTransition();
        return;
    }
    NavigationManager::UpdateLastLocation(node.name, true);
    const Ref<SceneObject> menu = Instantiate(prefab);
    menu->SetName(node.name);
    // Pushed within the same call, because `OpenInPlace` compares the stack count straight after
    // its request.
    menuControllerStack.push_back(menu->GetComponentInChildren<ModalMenuController>(Search::IncludeInactive));
}

void ModalMenuManager::returnPrefab(ModalMenuController& modal)
{
    // Removes the menu wherever it stands, as a lower one can go before the top one, and drops
    // entries that have become empty.
    std::erase_if(menuControllerStack, [&modal](ModalMenuController* menu) { return !menu || menu == &modal; });
    const Ref<ModalMenuController> top = GetCurrentMenuController();
    // With no menu left, the location falls back to the current one.
    NavigationManager::UpdateLastLocation(top ? top->Name() : NavigationManager::getCurrentLocation().name, true);
}

void ModalMenuManager::CloseAll()
{
    // Iterates over a copy, since closing a menu can change the stack.
    for (const Ref<ModalMenuController>& menu : std::vector(menuControllerStack)) {
        // `Close` does nothing during a transition and holds one while its menu closes. Without
        // this call the first menu's closing would keep the second one open.
        NavigationManager::EndTransition();
        if (menu)
            menu->handleBackButton();
    }
}

// False when no menu is open, which leaves the press to the caller.
bool ModalMenuManager::handleBackButton()
{
    const Ref<ModalMenuController> top = GetCurrentMenuController();
    return top && top->handleBackButton();
}

Ref<ModalMenuController> ModalMenuManager::GetMenuBelow(const ModalMenuController& menu) const
{
    const auto found = std::ranges::find(menuControllerStack, &menu);
    // The bottom menu and one that is not on the stack both give an empty result. For the second
    // of two menus it is the first.
    return found == menuControllerStack.begin() || found == menuControllerStack.end() ? nullptr : *(found - 1);
}

Ref<ModalMenuController> ModalMenuManager::GetCurrentMenuController() const
{
    return menuControllerStack.empty() ? nullptr : menuControllerStack.back();
}

} // namespace game
