#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The target of each of these is the object.

/// In world space.
Tween TweenMove(SceneObject& object, Vec3 to, float seconds);
Tween TweenMoveX(SceneObject& object, float to, float seconds);
Tween TweenMoveY(SceneObject& object, float to, float seconds);
Tween TweenMoveZ(SceneObject& object, float to, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds);

Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);

/// To local Euler angles, the short way round.
Tween TweenRotate(SceneObject& object, Vec3 toDegrees, float seconds);

// Shakes and punches end where they began, so complete a running one before starting the next.

struct Shake {
    /// The widest swing on each axis, in units or degrees.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// The degrees by which a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};
Tween TweenShakePosition(SceneObject& object, float seconds, Shake shake = {});
Tween TweenShakeRotation(SceneObject& object, float seconds, Shake shake = {});

/// Springs out by `amount` and settles. `elasticity` is the share by which it swings back past the start.
Tween TweenPunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

} // namespace engine
