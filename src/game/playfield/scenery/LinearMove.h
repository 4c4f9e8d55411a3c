#pragma once

#include "game/Prelude.h"

namespace game {

/// Moves the local position at an even speed. It stops short of the goal by up to one frame's step.
Sequence MoveLinearly(Ref<SceneObject> object, Vec3 goal, float seconds);

} // namespace game
