#pragma once

// Every header of the game includes this one: the engine's basics, under the game's own namespace.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/World.h"

namespace protocol {}

namespace game {

using namespace engine;
using namespace protocol;

} // namespace game
