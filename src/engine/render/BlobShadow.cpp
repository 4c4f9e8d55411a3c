/*
 * Draws an oval that is evenly dark in the middle and fades out to its rim. The object's position
 * is dropped along the ground's up direction onto the ground's plane, and its height there both
 * shrinks and pales the oval. The shape goes to the draw list as a single flat run of quads.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

// Must be even, since each quad of the core spans two segments: 14 segments take 7 quads, while
// with 15 the last would overlap the first.
constexpr int kSegments = 14;
/// Keeps the shadow clear of the ground that it lies on.
constexpr float kLift = 0.015f;
/// The part of the radius that is evenly dark.
constexpr float kCore = 0.6f;
constexpr Color kShade = Color::FromHex(0x140a24);

} // namespace

REGISTER_COMPONENT(BlobShadow)

const Asset<Material>& BlobShadow::DefaultMaterial() const
{
    // Copied once and shared by all shadows, so that the new queue leaves the default effect as it
    // was.
    static const Asset<Material> material = [] {
        auto shadow = std::make_shared<Material>(*Material::DefaultEffect());
        shadow->queue = RenderQueue::kShadow;
        return shadow;
    }();
    return material;
}

void BlobShadow::Draw(DrawList& list) const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A flattened object would make `fade` divide by 0.
    if (scale.y <= 0)
        return;
    const SceneObject& ground = mGround ? *mGround : Object();
    const Quat plane = ground.Rotation();
    const Vec3 up = plane * kUp;
    const float height = glm::dot(Object().Position() - ground.Position(), up);
    // With a scale of 1 and a height of 2.5 this is 1 / (1 + 1) = 0.5: half the size and half the
    // opacity.
    const float fade = 1 / (1 + 0.4f * std::abs(height) / scale.y);
    // Subtracting the height brings the centre down to the plane, and the lift then raises it a
    // little.
    const Vec3 center = Object().Position() + up * (kLift * scale.y - height);
    const Vec2 radii = mSize * Vec2(scale.x, scale.z) * (fade / 2);
    const auto toRim = [&](int segment) {
        const float angle = 2 * kPi * float(segment) / kSegments;
        return plane * Vec3(std::cos(angle) * radii.x, 0, std::sin(angle) * radii.y);
    };

    const Color dark = kShade.WithAlpha(mOpacity * fade);
    const Color clear = kShade.WithAlpha(0);
    list.BeginFlat(nullptr, center);
    for (int segment = 0; segment < kSegments; ++segment) {
        const Vec3 from = toRim(segment);
        const Vec3 to = toRim(segment + 1);
        list.AddQuad({center + from * kCore, center + to * kCore, center + to, center + from},
                     {dark, dark, clear, clear});
        if (segment % 2 == 0) {
            list.AddQuad({center, center + from * kCore, center + to * kCore, center + toRim(segment + 2) * kCore},
                         {dark, dark, dark, dark});
        }
    }
}

} // namespace engine
