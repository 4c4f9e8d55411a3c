/*
 * Fills in the screens for errors that the game server reports: an update that is required,
 * maintenance, a refused login and a ban. Each ControlledStart sets its texts when the base
 * class's Init calls it, and the button handlers then act on the app, the login or the session.
 * The login retry is the one asynchronous path here, ending in OnPlayerLoaded or OnPlayerFailed.
 */
#include "game/content/errors/ServerErrorScreens.h"

#include "engine/device/LinkOpener.h"
#include "game/app/GameManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(GenericFatalErrorController)
REGISTER_COMPONENT(KillSwitchErrorController)
REGISTER_COMPONENT(MaintWindowErrorController)
REGISTER_COMPONENT(PlayerAuthErrorController)
REGISTER_COMPONENT(PlayerBannedErrorController)

void KillSwitchErrorController::ControlledStart()
{
    ShowTexts("UpdateRequired", "ErrorUpdateRequiredMessage");
    buttonText->SetText(StringUtils::UIString("ErrorUpdateRequiredButton"));
}

void KillSwitchErrorController::StoreButton()
{
    const Settings& settings = Settings::Current();
    LinkOpener::Get().Open(settings.Address(settings.links.store));
}

// Less than 0.02 minutes, which is 1.2 seconds, and negative times give 0. Anything longer gives
// at least 1: 0.3 rounds to 0 and is raised to 1, while 2.5 gives 2 and 3.5 gives 4.
int MaintenanceMinutes(TimeSpan timeLeft)
{
    constexpr double kAsGoodAsOver = 0.02;
    const double minutes = timeLeft.TotalMinutes();
    return minutes < kAsGoodAsOver ? 0 : std::max(1, int(std::nearbyint(minutes)));
}

void MaintWindowErrorController::ControlledStart()
{
    const Ref<GameManager> session = GameManager::Instance();
    // Without a session or its FolderContainer, a default DateTime serves as the end.
    const DateTime end = session && session->FolderContainer ? session->FolderContainer->GetMaintEnd() : DateTime();
    const int minutes = MaintenanceMinutes(ServerTimeManager::GetTimeLeft(end));
    headerText->SetText(StringUtils::UIString("ErrorMaintenanceTitle"));
    // Exactly one minute has its own wording; 0 uses the general one with the number.
    detailText->SetText(
        StringUtils::UIString(minutes == 1 ? "ErrorMaintenanceOneMinuteMessage" : "ErrorMaintenanceMessage", minutes));
}

void PlayerAuthErrorController::ControlledStart()
{
    ShowTexts("ErrorInvalidPlayerCredentialsTitle", "ErrorInvalidPlayerCredentialsMessage");
}

void PlayerAuthErrorController::RetryButton()
{
    if (NavigationManager::IsInTransition())
        return;
    // Both outcomes end the transition before they open their popup. After a success the popup's
    // button goes back; after a failure the screen stays for another try.
    AuthManager::getAuthInstance().initialPlayerGet({this, [this](const PlayerLoginResponse&) { OnPlayerLoaded(); }},
                                                    {this, &PlayerAuthErrorController::OnPlayerFailed});
}

void PlayerAuthErrorController::OnPlayerLoaded()
{
    NavigationManager::EndTransition();
    ShowPopup("Success", StringUtils::UIString("LoginSuccessMessage"),
              {this, &PlayerAuthErrorController::ReturnToPreviousScene});
}

void PlayerAuthErrorController::OnPlayerFailed(const RestResponseError& error)
{
    NavigationManager::EndTransition();
    ShowPopup("Error", error.MessageOr("PlayerProductResponseFailureLoginMessage"));
}

void PlayerAuthErrorController::LoginButton()
{
    // The user is wiped before the restart, so that start-up does not begin with the login this
    // screen is about.
    AuthManager::getAuthInstance().debugWipeUser();
    GameManager::Restart();
}

void PlayerBannedErrorController::ControlledStart()
{
    ShowTexts("ErrorPlayerBannedTitle", "ErrorPlayerBannedMessage");
    // Relies on the order of AuthStatus: any value above AUTH_GUEST shows the button.
    mLogoutButton->SetActive(AuthManager::currentPlayerAuth().authStatus > AuthStatus::AUTH_GUEST);
}

void PlayerBannedErrorController::OnButtonLogout()
{
    AuthManager::getAuthInstance().authManagerLogout(true);
    GameManager::Restart();
}

} // namespace game
