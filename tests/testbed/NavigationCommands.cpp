/*
 * Drives the game's navigation from a script: scenes, panels, overlays, popups and transitions,
 * and also failures such as a lost match. The handlers hold no state; they call a manager's static
 * functions or raise the events that the game's own listeners are subscribed to. What follows is
 * therefore the game's own reaction, not something staged here. `in-transition` and `census`
 * change nothing and answer with what they find.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

Value OpenScene(Driver&, Arguments& arguments)
{
    NavigationManager::LoadScene(arguments.Word());
    return {};
}

Value OpenPanel(Driver&, Arguments& arguments)
{
    // This raises the menu button's event and opens nothing itself, so the panel depends on the
    // handlers subscribed at that moment.
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, arguments.Word()});
    return {};
}

Value OpenModal(Driver&, Arguments& arguments)
{
    NavigationManager::LoadMenuOverlay(arguments.Word());
    return {};
}

Value Popup(Driver&, Arguments& arguments)
{
    ModalManager::ShowInfoPopup("Notice", arguments.Rest());
    return {};
}

Value Toast(Driver&, Arguments& arguments)
{
    CentralDispatch::OnToastNotification.Raise("Notice", arguments.Rest());
    return {};
}

Value Transition(Driver&, Arguments& arguments)
{
    // Any word other than `on` ends the transition.
    if (arguments.Word() == "on")
        NavigationManager::BeginTransition();
    else
        NavigationManager::EndTransition();
    return {};
}

Value InTransition(Driver&, Arguments&)
{
    return NavigationManager::IsInTransition(false);
}

Value FailLoad(Driver&, Arguments& arguments)
{
    // No download is tried. The event alone is raised, with the key as its text, and its handlers
    // do the rest.
    BF_AssetServer::Instance()->OnBundleDownloadError.Raise({false, arguments.Word()});
    return {};
}

Value Disconnect(Driver&, Arguments& arguments)
{
    using Reason = ZRNetworkSceneManager::DisconnectToMainMenuReason;
    // Any word but `Inactivity` is taken as Unknown.
    ZRNetworkSceneManager::DisconnectToMainMenu(arguments.Word() == "Inactivity" ? Reason::Inactivity
                                                                                 : Reason::Unknown);
    return {};
}

Value Census(Driver&, Arguments&)
{
    // Events and objects share one map, so a root object that bore the name of an event would add
    // to that event's handlers.
    std::map<std::string, int> counts{
        {"OnBackButtonClicked", CentralDispatch::OnBackButtonClicked.Count()},
        {"OnMenuButtonClicked", CentralDispatch::OnMenuButtonClicked.Count()},
        {"OnModalMenuButtonClicked", CentralDispatch::OnModalMenuButtonClicked.Count()},
        {"OnQualityChange", CentralDispatch::OnQualityChange.Count()},
        {"OnBundleDownloadError", BF_AssetServer::Instance()->OnBundleDownloadError.Count()},
        {"PlayerAuthChanged", GameManager::Instance()->PlayerAuthChanged.Count()},
        {"PlayerProfileUpdated", GameManager::Instance()->PlayerProfileUpdated.Count()},
    };
    // Only the roots of the first scene are counted, not their children, and there must be at
    // least one scene. A new name starts at 0, so a manager that exists twice shows as 2.
    for (const Ref<SceneObject>& manager : World::Current().Scenes().front()->Roots())
        ++counts[manager->Name()];
    return ToValue(counts);
}

const tools::CommandSet kCommands{
    {"open-scene", "NAME: goes to a scene", &OpenScene},
    {"open-panel", "NAME: slides to a menu panel", &OpenPanel},
    {"open-modal", "NAME: opens a modal menu", &OpenModal},
    {"popup", "TEXT: shows an information popup", &Popup},
    {"toast", "TEXT: raises a toast", &Toast},
    {"transition", "on|off: begins or ends a transition", &Transition},
    {"in-transition", ": whether one runs", &InTransition},
    {"fail-load", "KEY: reports that this asset could not be loaded", &FailLoad},
    {"disconnect", "Inactivity|Unknown: returns to the main menu as a broken match does", &Disconnect},
    {"census", ": how many there are of each long-lived object, and of the main events' handlers", &Census},
};

} // namespace
} // namespace game
