#include "game/ui/rendering/SetSDFShadowProperty.h"

#include "engine/render/RenderSystem.h"

namespace game {
namespace {

constexpr float kShortestDirection = 1e-5f;

Vec2 OnTheGround(const Vec3& direction)
{
    const Vec2 flat(direction.x, direction.z);
    return glm::length(flat) > kShortestDirection ? glm::normalize(flat) : Vec2(0);
}

} // namespace

REGISTER_COMPONENT(SetSDFShadowProperty)

void SetSDFShadowProperty::OnLateUpdate()
{
    // A plush is made from a template, which cannot name the light of the level that it stands in.
    const Light* light = mainLight ? mainLight.Get() : RenderSystem::Current().Sun();
    if (!material || !light)
        return;
    const Vec2 toLight = OnTheGround(-light->Object().Forward());
    const auto share = [&](const Vec3& side) { return glm::dot(toLight, OnTheGround(Object().Rotation() * side)); };
    material->SetVector("_LdotFL", {share(forward), share(left), 0, 0});
}

} // namespace game
