/*
 * Builds rounded boxes as outlines that all have the same number of vertices, so that two of them
 * can be joined vertex by vertex. Begin lays down the first outline, each BlendTo adds a band from
 * the last one to a new one, and Close fills what remains. The mesh needs a texture run, set
 * through UiMesh::Use, before the first triangle.
 */
#include "engine/ui/drawing/BoxBuilder.h"

namespace engine {
namespace {

constexpr int kMostCornerSteps = 20;

} // namespace

RoundedRect RoundedRect::Grown(float distance) const
{
    // The size stops at zero around the same centre: a width of 10 grown by -6 would be -2 and
    // becomes 0.
    const Vec2 size = glm::max(rect.size + 2 * distance, 0.0f);
    return {{rect.Center() - size * 0.5f, size}, std::max(radius + distance, 0.0f)};
}

RoundedRect RoundedRect::Trimmed(float distance) const
{
    // Never takes more than the height. Only a cut from the bottom moves the minimum; one from the
    // top just shortens the box.
    const float taken = std::min(std::abs(distance), rect.size.y);
    return {{rect.min + Vec2(0, distance > 0 ? taken : 0), rect.size - Vec2(0, taken)}, radius};
}

BoxBuilder::BoxBuilder(UiMesh& mesh, float radiusInPixels) : mMesh(mesh)
{
    // With this many steps, a chord strays less than a third of a pixel from its arc.
    const int steps = std::clamp(int(std::ceil(std::sqrt(radiusInPixels))), 1, kMostCornerSteps);
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi / 2 * float(step) / float(steps);
        mArc.emplace_back(std::cos(angle), std::sin(angle));
    }
}

void BoxBuilder::Begin(const RoundedRect& shape, const Color& color)
{
    mLastOutline = AddOutline(shape, color, color);
}

void BoxBuilder::BlendTo(const RoundedRect& shape, const Color& bottom, const Color& top)
{
    const std::uint32_t inner = AddOutline(shape, bottom, top);
    const std::uint32_t outer = std::exchange(mLastOutline, inner);
    const auto count = std::uint32_t(mArc.size() * 4);
    const auto apart = [&](std::uint32_t i) {
        const Vec2 gap = mMesh.vertices[outer + i].position - mMesh.vertices[inner + i].position;
        return gap.x != 0 || gap.y != 0;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        // Where the outlines touch, a triangle would have no area, so it is left out. This happens
        // along an edge that both shapes share.
        if (apart(i))
            mMesh.AddTriangle(outer + i, outer + next, inner + i);
        if (apart(next))
            mMesh.AddTriangle(inner + i, outer + next, inner + next);
    }
}

void BoxBuilder::Close()
{
    const auto count = std::uint32_t(mArc.size() * 4);
    // A fan from one vertex fills the outline because a rounded box is convex.
    for (std::uint32_t i = 2; i < count; ++i)
        mMesh.AddTriangle(mLastOutline, mLastOutline + i - 1, mLastOutline + i);
}

std::uint32_t BoxBuilder::AddOutline(const RoundedRect& shape, const Color& bottom, const Color& top)
{
    const auto first = std::uint32_t(mMesh.vertices.size());
    const Rect& rect = shape.rect;
    // Beyond half the shorter side, opposite corners would cross.
    const float radius = std::min(shape.radius, std::min(rect.size.x, rect.size.y) / 2);
    const Vec2 low = rect.min + radius;
    const Vec2 high = rect.Max() - radius;
    const Vec2 centers[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    const bool plain = bottom == top;
    Vec2 right{1, 0};
    for (const Vec2& center : centers) {
        const Vec2 up{-right.y, right.x};
        for (const Vec2& step : mArc) {
            const Vec2 point = center + (right * step.x + up * step.y) * radius;
            mMesh.AddVertex(
                {point, {}, plain ? top : Lerp(bottom, top, InverseLerp(rect.min.y, rect.Max().y, point.y))});
        }
        // Turning the axes by a quarter circle lets one arc serve all four corners, in the order
        // of the centres above.
        right = up;
    }
    return first;
}

} // namespace engine
