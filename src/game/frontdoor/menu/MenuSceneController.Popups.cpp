/*
 * Decides which popup the menu shows when it comes to rest: a disconnect message first, then
 * critical news, then a match invitation. A check shows at most one of them, and dismissing it
 * raises OnNavigationExciterFinish, to which the controller has bound CheckPopups, so the next
 * item follows. Joining a match instead ends a running network session and passes the join code to
 * the Matchmaking panel through the node data.
 */
#include "game/frontdoor/menu/MenuSceneController.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/news/CriticalNewsSceneController.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/online/session/LobbyManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

using DisconnectReason = ZRNetworkSceneManager::DisconnectToMainMenuReason;

constexpr const char* kNewsMenu = "CriticalNewsPopup";
/// Lets the ended session's objects go before a new one is made.
constexpr double kSessionEndSeconds = 0.15;

void AskForNextPopup()
{
    CentralDispatch::OnNavigationExciterFinish.Raise();
}

/// One that is closing does not count, so that the next item follows it.
bool IsNewsOpen()
{
    const auto menus = World::Current().FindComponents<ModalMenuController>(Search::IncludeInactive);
    return std::ranges::any_of(menus, [](const auto& menu) { return menu->Name() == kNewsMenu && !menu->IsClosing(); });
}

Task<> LeaveLobby()
{
    if (const Ref<LobbyManager> lobby = LobbyManager::Instance()) {
        const Task<> leaving = lobby->ShutdownLobby();
        co_await leaving;
    }
}

} // namespace

void MenuSceneController::CheckPopups()
{
    // ShowDisconnectMessage stands last because it has effects: it leaves the lobby and takes the
    // stored reason, which must not happen before the menu can show the message.
    if (!contextAssetsLoaded || NavigationManager::IsLoadingScene() || ShowDisconnectMessage())
        return;
    // News that is already open holds back the invitation too, since its item stays in the queue
    // until the popup hides.
    if (!CriticalNewsSceneController::HasCriticalUpdatesToShow())
        ShowInvitation();
    else if (!IsNewsOpen())
        NavigationManager::LoadMenuOverlay(kNewsMenu, false, {}, true);
}

bool MenuSceneController::ShowDisconnectMessage()
{
    if (!NavigationManager::HasNodeDataSpecificKey(NodeKey::DisconnectedReason))
        return false;
    LeaveLobby();
    const auto reason = NavigationManager::TakeNodeValue<DisconnectReason>(NodeKey::DisconnectedReason);
    if (!reason)
        BF_Logger::LogError("MenuSceneController:CheckPopups| The disconnect reason cannot be read");
    // An unreadable reason differs from both values and leaves here as well, so the same check
    // goes on to the news.
    if (reason != DisconnectReason::Unknown && reason != DisconnectReason::Inactivity)
        return false;
    const char* textKey =
        reason == DisconnectReason::Unknown ? "DisconnectReasonUnknown" : "DisconnectReasonInactivity";
    ModalManager::ShowInfoPopup(StringUtils::UIString("DisconnectHeader"), StringUtils::UIString(textKey),
                                StringUtils::UIString("ContinueButton"), &AskForNextPopup);
    return true;
}

void MenuSceneController::ShowInvitation()
{
    const Ref<OSNotificationManager> notifications = OSNotificationManager::Instance();
    if (!notifications || ModalManager::IsModalUp())
        return;
    auto invitation = notifications->GetFirstStickyNotificationOfType(OSNotificationType::FriendContestActivity);
    if (!invitation)
        return;
    // The code is copied into the callback because the local invitation is gone by the time the
    // player answers.
    const Callback<> join(this, [this, code = invitation->userInfo["joinCode"]] { AcceptMatchInvite(code); });
    ModalManager::show2ButtonDialog(StringUtils::UIString("Invite"), invitation->body,
                                    StringUtils::UIString("ButtonCancel"), &AskForNextPopup, false,
                                    StringUtils::UIString("Join"), join, false, false);
    // Removed once it is offered, so that Cancel does not bring the same invitation back with the
    // next check.
    notifications->RemoveStickyNotification(*invitation);
}

Task<> MenuSceneController::AcceptMatchInvite(std::string aJoinCode)
{
    // The scene may go away during the waits below, which the test after them detects.
    const Ref<MenuSceneController> self = this;
    if (ZRNetworkSceneManager::Instance()) {
        ZRNetworkSceneManager::EndSession();
        co_await LeaveLobby();
        co_await RealSeconds(kSessionEndSeconds);
        if (!self)
            co_return;
        // GoBackAScene and the click raised below can both need a new slide, which BeginSlideTo
        // refuses while a transition runs.
        NavigationManager::EndTransition();
        GoBackAScene();
        NavigationManager::EndTransition();
    }
    ModalMenuManager::Instance()->CloseAll();
    NavigationManager::EndTransition();
    // The click's handler builds the Matchmaking panel, so the code has to be in place first.
    NavigationManager::SetNodeDataSpecificKey(NodeKey::InviteJoinCode, std::move(aJoinCode));
    CentralDispatch::OnMenuButtonClicked.Raise({NavigationNodeType::MenuPanel, "Matchmaking"});
}

} // namespace game
