/*
 * Polls the pointer in each update and runs the callback given to Init while the pointer is held
 * over this very object.
 */
#include "game/playfield/aim/PlayerInputController.h"

#include "engine/device/Input.h"
#include "engine/ui/UiDispatcher.h"

namespace game {

REGISTER_COMPONENT(PlayerInputController)

void PlayerInputController::Init(Callback<> aPointerDownCallback)
{
    mPointerDownCallback = std::move(aPointerDownCallback);
}

void PlayerInputController::OnUpdate()
{
    // A press on another element makes Hovered differ from this object, so it asks for no shot.
    if (Input::Get().IsPointerHeld() && UiDispatcher::Current().Hovered() == &Object())
        mPointerDownCallback();
}

} // namespace game
