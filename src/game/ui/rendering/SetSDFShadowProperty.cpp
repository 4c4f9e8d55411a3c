#include "game/ui/rendering/SetSDFShadowProperty.h"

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
    if (!material || !mainLight)
        return;
    const Vec2 toLight = OnTheGround(-mainLight->Object().Forward());
    const auto share = [&](const Vec3& side) { return glm::dot(toLight, OnTheGround(Object().Rotation() * side)); };
    material->SetVector("_LdotFL", {share(forward), share(left), 0, 0});
}

} // namespace game
