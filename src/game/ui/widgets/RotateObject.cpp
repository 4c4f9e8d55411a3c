/*
 * Turns objects a little each frame, by a steady spin, along a looping curve or towards the
 * camera.
 */
#include "game/ui/widgets/RotateObject.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(RotateObject)
REGISTER_COMPONENT(Spinner)
REGISTER_COMPONENT(LocalRotator)
REGISTER_COMPONENT(LookatMainCamera)

void RotateObject::OnUpdate()
{
    // At 90 degrees a second, a frame of 0.02 seconds turns it by 1.8.
    if (mRotationAngle != Vec3(0))
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * Euler(mRotationAngle * Time::Delta())));
}

void Spinner::OnUpdate()
{
    const Quat turn = AngleAxis(RotationSpeed * Time::Delta(), kForward);
    Progress->SetLocalRotation(glm::normalize(Progress->LocalRotation() * turn));
}

void LocalRotator::OnStart()
{
    startRotation = Object().LocalRotation();
    elapsedTime = Offset;
}

void LocalRotator::OnUpdate()
{
    // The length is a divisor below.
    if (LoopLength <= 0)
        return;
    // A NaN would otherwise survive every later addition.
    elapsedTime = Repeat((std::isnan(elapsedTime) ? 0 : elapsedTime) + Time::Delta(), LoopLength);
    // Measured from the start rotation, so loops do not drift: a curve value of 0.5 with a
    // `MaxAngle` of 15 gives 7.5 degrees.
    Object().SetLocalRotation(AngleAxis(Curve.Evaluate(elapsedTime / LoopLength) * MaxAngle, Axis) * startRotation);
}

void LookatMainCamera::OnStart()
{
    if (const Ref<Camera> camera = Camera::Main())
        mCamera = &camera->Object();
}

void LookatMainCamera::OnUpdate()
{
    if (mCamera)
        Object().LookAt(mCamera->Position());
}

} // namespace game
