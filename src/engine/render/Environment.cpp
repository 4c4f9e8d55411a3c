/*
 * Copies the component's settings into the world's `RenderSystem` on enabling, so later edits to
 * `mSettings` wait for the next enabling.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(Environment)

void Environment::OnEnable()
{
    Object().GetWorld().Get<RenderSystem>().settings = mSettings;
}

} // namespace engine
