/*
 * Writes the app version into one label at start.
 */
#include "game/ui/widgets/LoadingCanvasController.h"

#include "game/app/GameManager.h"
#include "protocol/Settings.h"

namespace game {

REGISTER_COMPONENT(LoadingCanvasController)

void LoadingCanvasController::OnStart()
{
    const Ref<GameManager> game = GameManager::Instance();
    // The label keeps its text when the manager or its `authMgr` is absent.
    if (PlayerId && game && game->authMgr)
        PlayerId->SetText(Settings::Current().appVersion);
}

} // namespace game
