#pragma once

#include "game/Prelude.h"

namespace game {

/// The point among the seats that runners and thrown things head for.
inline Ref<SceneObject> FindPlayerAreaTarget()
{
    return World::Current().Find("PlayerAreaTarget");
}

} // namespace game
