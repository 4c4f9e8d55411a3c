/*
 * Turns a target about the vertical axis as the pointer is dragged sideways. Each drag event also
 * zeroes the idle spin and restarts a three-second timer, and when that runs out the saved spin is
 * put back.
 */
#include "game/ui/widgets/DragUIRotate.h"

#include "game/app/StaticFunctions.h"
#include "game/playfield/avatar/PlayerController.h"

namespace game {
namespace {

constexpr double kRestSeconds = 3;

} // namespace

REGISTER_COMPONENT(DragUIRotate)

void DragUIRotate::OnCreate()
{
    if (mRotateTarget)
        mStartRotation = mRotateTarget->LocalRotation();
}

void DragUIRotate::ResetToStartRotation()
{
    if (mRotateTarget)
        mRotateTarget->SetLocalRotation(mStartRotation);
}

void DragUIRotate::OnDrag(const PointerEvent& event)
{
    if (!mRotateTarget && mPlayerController)
        mRotateTarget = mPlayerController->mPlayerRotObj;
    if (mRotateTarget) {
        // Dragging 163 pixels to the right at 326 dots per inch with a sensitivity of 90 gives -45
        // degrees.
        const float degrees = -event.delta.x / StaticFunctions::GetScreenDPI() * mSensitivity;
        // Multiplying from the left turns the target about its parent's up axis, however it is
        // tilted. Normalizing keeps rounding errors from piling up.
        mRotateTarget->SetLocalRotation(glm::normalize(AngleAxis(degrees, kUp) * mRotateTarget->LocalRotation()));
    }
    StopIdleSpin();
    CancelCall(&DragUIRotate::EndDrag);
    CallAfter(kRestSeconds, &DragUIRotate::EndDrag);
}

void DragUIRotate::StopIdleSpin()
{
    rotObj = mRotateTarget ? mRotateTarget->GetComponent<RotateObject>() : nullptr;
    if (!rotObj && mPlayerController)
        rotObj = mPlayerController->GetComponent<RotateObject>();
    if (!rotObj)
        return;
    // Saved only while still zero, since later events of a drag read the spin already cleared
    // below.
    if (mLastRotationVector == Vec3(0))
        mLastRotationVector = rotObj->mRotationAngle;
    rotObj->mRotationAngle = {};
}

void DragUIRotate::EndDrag()
{
    if (rotObj)
        rotObj->mRotationAngle = mLastRotationVector;
}

} // namespace game
