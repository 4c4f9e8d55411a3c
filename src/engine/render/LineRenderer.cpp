/*
 * Draws a band through world-space points as a chain of quads that face the camera. `DrawRibbon`
 * makes a rib at each point and joins it to the last one through `AddStrip`, while `LineRenderer`
 * only brings its points into world space first.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

/// A cut across the band.
struct Rib {
    Vec3 center;
    Vec3 halfWidth;
    Color color;
    float along;
};

/// The strip between two ribs, from one place across the band (-1 to 1) to another, each with an opacity.
void AddStrip(DrawList& list, const Rib& from, const Rib& to, Vec2 across, Vec2 opacity)
{
    const auto faded = [](const Rib& rib, float by) { return rib.color.WithAlpha(rib.color.a * by); };
    // The corners go out along one edge and back along the other, and the colours must follow the
    // same order. The last argument runs the picture lengthwise between the ribs' `along` values.
    list.AddQuad({from.center + from.halfWidth * across.x, to.center + to.halfWidth * across.x,
                  to.center + to.halfWidth * across.y, from.center + from.halfWidth * across.y},
                 {faded(from, opacity.x), faded(to, opacity.x), faded(to, opacity.y), faded(from, opacity.y)},
                 {{from.along, 0}, {to.along - from.along, 1}});
}

} // namespace

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vec3> points) const
{
    constexpr float kSolidPart = 0.5f;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // This also turns away lists of no points or one, so the indexing below stays in range and
    // `along` never divides by zero.
    if (length <= 0)
        return;

    list.BeginFlat(mSprite ? mSprite->texture.get() : nullptr, points[points.size() / 2], mAdditive);
    const float halfWidth = mWidth * std::abs(Object().WorldScale().x) / 2;
    Rib last{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& before = points[i > 0 ? i - 1 : 0];
        // Inner points take the direction between their two neighbours, which evens out the bend;
        // end points have just one segment to go by.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)] - before;
        // The share of the length covered so far, not of the point count: points at 0, 1 and 4
        // along a line get 0, 0.25 and 1.
        const float along = last.along + glm::distance(before, points[i]) / length;
        // Square to both the line of sight and the band, which is what turns its face to the
        // camera.
        const Vec3 side = Normalized(glm::cross(list.GetView().SightTo(points[i]), Normalized(heading)));
        const Rib rib{points[i], side * halfWidth * Sample(mWidths, along, 1.0f), Sample(mColors, along, {}), along};
        if (i > 0 && mSprite) {
            AddStrip(list, last, rib, {-1, 1}, {1, 1});
        } else if (i > 0) {
            // Without a sprite, the middle half of the width is solid and the outer quarter on
            // each side fades to nothing.
            AddStrip(list, last, rib, {-1, -kSolidPart}, {0, 1});
            AddStrip(list, last, rib, {-kSolidPart, kSolidPart}, {1, 1});
            AddStrip(list, last, rib, {kSolidPart, 1}, {1, 0});
        }
        last = rib;
    }
}

REGISTER_COMPONENT(LineRenderer)

void LineRenderer::Draw(DrawList& list) const
{
    std::vector<Vec3> points = mPoints;
    if (!mWorldSpace) {
        for (Vec3& point : points)
            point = Object().TransformPoint(point);
    }
    DrawRibbon(list, points);
}

} // namespace engine
