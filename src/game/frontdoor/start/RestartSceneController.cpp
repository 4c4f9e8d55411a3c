/*
 * Restarts the game through GameManager as soon as the component starts.
 */
#include "game/frontdoor/start/RestartSceneController.h"

#include "game/app/GameManager.h"

namespace game {

REGISTER_COMPONENT(RestartSceneController)

void RestartSceneController::OnStart()
{
    GameManager::Restart();
}

} // namespace game
