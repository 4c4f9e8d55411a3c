/*
 * Interpolates an object's local position from frame to frame.
 */
#include "game/playfield/scenery/LinearMove.h"

namespace game {

Sequence MoveLinearly(Ref<SceneObject> object, Vec3 goal, float seconds)
{
    // Handled apart, as the step below divides by the duration; here the goal is reached exactly.
    if (seconds <= 0) {
        object->SetLocalPosition(goal);
        co_return;
    }
    const Vec3 start = object->LocalPosition();
    for (float progress = 0; progress < 1; progress += Time::Delta() / seconds) {
        object->SetLocalPosition(Lerp(start, goal, progress));
        co_await NextFrame();
    }
}

} // namespace game
