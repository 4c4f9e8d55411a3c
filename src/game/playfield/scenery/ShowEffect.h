#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows a copy of the template for a while. Without a template it does nothing.
Ref<SceneObject> ShowEffect(const SceneObject* effect, const Vec3& position, const Quat& rotation, float seconds);

} // namespace game
