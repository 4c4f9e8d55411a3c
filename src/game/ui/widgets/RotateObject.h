#pragma once

#include "engine/animation/Curve.h"
#include "game/Prelude.h"

namespace game {

class RotateObject final : public Component {
public:
    /// Degrees a second about the object's own axes.
    Vec3 mRotationAngle{};
    /// Kept for callers; it does not change the speed.
    float speedIndex = 1;

    void SetSpeedRotate(float index) { speedIndex = index; }

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(RotateObject, (Component), (mRotationAngle, SetSpeedRotate))

/// Turns another object about z.
class Spinner final : public Component {
public:
    Ref<SceneObject> Progress;
    /// Degrees a second.
    float RotationSpeed = 100;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(Spinner, (Component), (Progress, RotationSpeed))

/// Swings its object about an axis of the parent, along a curve that runs from 0 to 1 in each loop.
class LocalRotator final : public Component {
public:
    float MaxAngle = 15;
    engine::Curve Curve;
    float LoopLength = 0;
    float Offset = 0;
    Vec3 Axis = kUp;

private:
    void OnEnable() override { elapsedTime = Offset; }
    void OnStart() override;
    void OnUpdate() override;

    Quat startRotation = kNoRotation;
    float elapsedTime = 0;
};
BOOST_DESCRIBE_STRUCT(LocalRotator, (Component), (MaxAngle, Curve, LoopLength, Offset, Axis))

class LookatMainCamera final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> mCamera;
};
BOOST_DESCRIBE_STRUCT(LookatMainCamera, (Component), ())

} // namespace game
