/*
 * Queues the destruction of its own object as soon as it is created.
 */
#include "engine/scene/SelfDestruct.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(SelfDestruct)

void SelfDestruct::OnCreate()
{
    Destroy(Object(), mSeconds);
}

} // namespace engine
