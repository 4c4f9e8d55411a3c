#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/ui/widgets/RotateObject.h"

namespace game {

class PlayerController;

/// Lets the player turn a plush by dragging. Its idle spin rests meanwhile. The object needs a `Touchable` or a box.
class DragUIRotate final : public Component, public DragHandler {
public:
    /// Gives the target, when none is set.
    OptionalRef<PlayerController> mPlayerController;
    OptionalRef<SceneObject> mRotateTarget;
    /// Degrees for each inch.
    float mSensitivity = 1;

    void ResetToStartRotation();

    bool ClaimsDrag(const PointerEvent&) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override { ResetToStartRotation(); }

    void StopIdleSpin();
    void EndDrag();

    Ref<RotateObject> rotObj;
    Vec3 mLastRotationVector{};
    Quat mStartRotation = kNoRotation;
};
BOOST_DESCRIBE_STRUCT(DragUIRotate, (Component), (mPlayerController, mRotateTarget, mSensitivity))

} // namespace game
