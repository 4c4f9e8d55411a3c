#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// Switches the fog while the camera on its object draws.
class CameraRenderFeature final : public Component {
public:
    bool mRendersFog = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBeginCamera(Camera& camera);
    void OnEndCamera(Camera& camera);

    bool mPreviousFogEnabled = false;
};
BOOST_DESCRIBE_STRUCT(CameraRenderFeature, (Component), (mRendersFog))

/// Makes the camera on its object draw over the main camera's picture.
class AddCameraToStack final : public Component {
public:
    /// Lower draws first. A camera without this component counts as 0.
    int mStackOrder = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
};
BOOST_DESCRIBE_STRUCT(AddCameraToStack, (Component), (mStackOrder))

} // namespace game
