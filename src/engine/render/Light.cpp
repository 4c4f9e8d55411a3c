/*
 * Enabled lights stand in the `RenderSystem` as plain pointers in order of enabling, so
 * `OnDisable` must remove each before it dies.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(Light)

void Light::OnEnable()
{
    Object().GetWorld().Get<RenderSystem>().mLights.push_back(this);
}

void Light::OnDisable()
{
    std::erase(Object().GetWorld().Get<RenderSystem>().mLights, this);
}

} // namespace engine
