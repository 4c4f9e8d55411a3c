/*
 * Turns each pointer release into one shot: the crosshair moves there, a ray is cast from the
 * camera, and either the hit or the miss event is raised. A hit pushes the struck body and passes
 * the damage on to its Target.
 */
#include "game/playfield/prototypes/KS_PlayerController.h"

#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/playfield/prototypes/Target.h"

namespace game {

REGISTER_COMPONENT(KS_PlayerController)

void KS_PlayerController::OnStart()
{
    if (!mainCamera)
        mainCamera = Camera::Main();
}

void KS_PlayerController::OnUpdate()
{
    if (!Input::Get().WasPointerReleased())
        return;
    touchPosition = Input::Get().PointerPosition();
    Shoot();
}

void KS_PlayerController::Shoot()
{
    if (aimCrosshair)
        aimCrosshair->Object().SetPosition(Vec3(touchPosition, 0));
    if (KnockOver(mainCamera->ScreenPointToRay(touchPosition)))
        OnHitTarget.Raise();
    else
        OnMissTarget.Raise();
}

bool KS_PlayerController::KnockOver(const Ray& ray)
{
    const std::optional<CastHit> hit = Physics::Current().Raycast(ray);
    if (!hit)
        return false;
    const SceneObject& struck = hit->collider->Object();
    const bool bullsEye = struck.Tag() == "BullsEye";
    const Ref<RigidBody> body = hit->collider->AttachedBody();
    // The collider may sit on a child, such as a bullseye, with the Target further up.
    const Ref<Target> target = struck.GetComponentInParent<Target>();
    // Shots at a target that is already falling count as misses, so it can't be scored twice.
    if (!(bullsEye || struck.Tag() == "Target") || !body || !target || target->IsKilled())
        return false;

    // Gravity is switched on only now, so that the struck target drops.
    body->mUseGravity = true;
    body->AddVelocityChangeAt(ray.direction, hit->point);
    target->Hit(bullsEye);
    return true;
}

} // namespace game
