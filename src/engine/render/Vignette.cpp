/*
 * Darkens the edge of the main camera's picture with a ring of quads placed just beyond its near
 * plane. The ring's alpha rises from nothing at mInner to full past the corners.
 */
#include "engine/render/Vignette.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

constexpr int kSegments = 24;
constexpr int kBands = 3;
/// Just past the corners of the picture.
constexpr float kOuter = 1.45f;

} // namespace

REGISTER_COMPONENT(Vignette)

const Asset<Material>& Vignette::DefaultMaterial() const
{
    static const Asset<Material> material = [] {
        // Changes a copy, so the shared default effect keeps its queue and depth test.
        auto overAll = std::make_shared<Material>(*Material::DefaultEffect());
        overAll->queue = std::numeric_limits<int>::max();
        overAll->depthTest = false;
        return overAll;
    }();
    return material;
}

void Vignette::Draw(DrawList& list) const
{
    const Camera* camera = list.GetView().camera;
    if (!camera || camera != Camera::Main())
        return;
    const auto at = [&](int segment, int band) {
        const float angle = 2 * kPi * float(segment % kSegments) / kSegments;
        // Radius 1 reaches the sides and about 1.414 the corners. With mInner at 0.75 the band
        // edges lie near 0.75, 0.98, 1.22 and 1.45.
        const float radius = glm::mix(mInner, kOuter, float(band) / kBands);
        return camera->ViewportToWorld(
            {0.5f + Vec2(std::cos(angle), std::sin(angle)) * radius / 2.0f, camera->mNear + 1});
    };
    // Squared for a soft start: the edges get 0, 1/9, 4/9 and 1.
    const auto shade = [](int band) { return Color::White().WithAlpha(float(band * band) / (kBands * kBands)); };

    // A ring, so that the middle of the picture costs nothing.
    list.BeginFlat(nullptr, list.GetView().position);
    for (int band = 0; band < kBands; ++band) {
        for (int segment = 0; segment < kSegments; ++segment) {
            list.AddQuad({at(segment, band), at(segment + 1, band), at(segment + 1, band + 1), at(segment, band + 1)},
                         {shade(band), shade(band), shade(band + 1), shade(band + 1)});
        }
    }
}

} // namespace engine
