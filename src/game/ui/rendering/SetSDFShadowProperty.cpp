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
    if (!material)
        return;
    const std::optional<Vec3> toLight = ToLight();
    if (!toLight)
        return;
    const Vec2 toLightOnTheGround = OnTheGround(*toLight);
    const auto share = [&](const Vec3& side) {
        return glm::dot(toLightOnTheGround, OnTheGround(Object().Rotation() * side));
    };
    material->SetVector("_LdotFL", {share(forward), share(left), 0, 0});
}

std::optional<Vec3> SetSDFShadowProperty::ToLight() const
{
    if (mainLight)
        return -mainLight->Object().Forward();
    // A plush is made from a template, which cannot name the light that it will stand in. On a canvas that is the
    // lamp of whoever looks at the canvas, whatever sun the scene has.
    if (const Ref<DrawSurface> surface = Object().GetComponentInParent<DrawSurface>()) {
        if (const std::optional<Vec3> toLamp = RenderSystem::ToStudioLamp(surface->GetDrawPlace()))
            return toLamp;
    }
    if (const Light* sun = RenderSystem::Current().Sun())
        return -sun->Object().Forward();
    return std::nullopt;
}

} // namespace game
