/*
 * Passes a sign-in's answer on to GameManager, prices first, and the client configuration only if
 * HandlePricing returns true. For a restored guest the profile is taken before both.
 */
#include "game/frontdoor/start/SignedIn.h"

#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"

namespace game {

void AdoptSignIn(const PlayerLoginResponse& response)
{
    const Ref<GameManager> session = GameManager::Instance();
    if (session->HandlePricing(response)) {
        session->HandleClientConfig(response);
        session->StartSales();
    } else {
        BF_Logger::LogError("StartScreenController:OnLoginSuccess|Successful auth call without pricing info!");
    }
    // A new user, or a profile whose sc is zero, leaves the first-run preference as it was.
    if (!response.isNewUser && session->playerProfile.sc > 0)
        PrefManager::SetBool(PrefManager::pref_firstRun, false);
}

void AdoptRestoredGuest(const PlayerLoginResponse& response)
{
    const Ref<GameManager> session = GameManager::Instance();
    session->HandlePlayerResponse(response.playerResponse);
    if (session->HandlePricing(response))
        session->HandleClientConfig(response);
}

} // namespace game
