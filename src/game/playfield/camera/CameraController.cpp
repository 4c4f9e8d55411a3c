#include "game/playfield/camera/CameraController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/device/Display.h"

namespace game {

REGISTER_COMPONENT(CameraController)

namespace {

/// Wider screens get the same view and see more at the sides.
constexpr float kWidestAspect = 1.7777778f;
constexpr float kFieldOfViewTimesAspect = 88.88889f;
/// A squarer screen looks further up, so that the seats stay along its bottom.
constexpr float kTabletAspect = 1.3333334f;
constexpr float kTabletTiltDegrees = 11;
constexpr float kUntiltedAspect = 2.1666667f;

constexpr float kShakeSeconds = 0.5f;

} // namespace

void CameraController::Init()
{
    if (!mCamera)
        Display::Get().OnResized.Add(this, &CameraController::SetupCameraForAspectRatio);
    mCamera = GetComponent<Camera>();
    SetupCameraForAspectRatio();
}

void CameraController::SetupCameraForAspectRatio()
{
    const float aspect = std::min(mCamera->Aspect(), kWidestAspect);
    const float tilt = kTabletTiltDegrees * (1 - (aspect - kTabletAspect) / (kUntiltedAspect - kTabletAspect));
    mCamera->mFieldOfView = kFieldOfViewTimesAspect / aspect;
    Object().SetLocalRotation(Euler({-tilt, 0, 0}));
    if (mPlayerCam)
        mPlayerCam->mFieldOfView = mCamera->mFieldOfView;
}

void CameraController::HitPlayerCameraShake()
{
    CompleteTweens(Object());
    TweenShakePosition(Object(), kShakeSeconds, {.strength = Vec3(1), .vibrato = 50, .randomness = 360});
}

} // namespace game
