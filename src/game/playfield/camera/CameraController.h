#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// Fits the gallery's camera, which is on the same object, to the screen, and shakes it.
class CameraController final : public Component {
public:
    /// A second camera that is kept at the same field of view.
    OptionalRef<Camera> mPlayerCam;

    /// Fits it now, and again whenever the window changes its shape.
    void Init();
    void HitPlayerCameraShake();

private:
    void SetupCameraForAspectRatio();

    Ref<Camera> mCamera;
};
BOOST_DESCRIBE_STRUCT(CameraController, (Component), (mPlayerCam))

} // namespace game
