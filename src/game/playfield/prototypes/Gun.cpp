/*
 * Casts a ray from the main camera through the pointer each frame and turns the model to the point
 * it hits; without a hit the model stays as it was.
 */
#include "game/playfield/prototypes/Gun.h"

#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(Gun)

void Gun::OnUpdate()
{
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::Get().PointerPosition());
    if (const std::optional<CastHit> hit = Physics::Current().Raycast(ray))
        theGun->LookAt(hit->point);
}

} // namespace game
