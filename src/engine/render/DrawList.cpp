/*
 * Collects what one view draws between `Begin` and `Finish`. Meshes that meet the frustum become
 * items of their own, while flat quads and triangles go into shared vertices and indices, of which
 * each flat item holds a run. `Finish` sorts the items, copies the indices into that order and
 * joins neighbouring runs. `SetRenderer` must come before `AddMesh` and `BeginFlat`, and a run's
 * quads must directly follow the call that starts it, since `AddQuad` extends the last item.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

bool CanJoin(const DrawItem& first, const DrawItem& second)
{
    // Runs on different surfaces join only without a depth test, and as `depthTest` must match
    // below, that holds for both. Of the materials only `fog` is compared, because tint and
    // additive blending are already in the vertex colours.
    const bool sameSurface = first.order.surface == second.order.surface || !second.depthTest;
    return !first.geometry && !second.geometry && first.order.stage == second.order.stage && sameSurface &&
           first.texture == second.texture && first.depthTest == second.depthTest &&
           first.material->fog == second.material->fog;
}

} // namespace

void DrawList::Begin(const View& view)
{
    // Only the address is kept, and `OrderOf` reads through it, so the view must outlive the
    // adding.
    mView = &view;
    // glm indexes matrices by column, so the transpose gives access to rows. A point is inside
    // when -w <= x <= w, that is w + x >= 0 and w - x >= 0, and likewise for y and z: two planes
    // for each axis. They are not normalized, as `IsVisible` needs only the sign.
    const Mat4 rows = glm::transpose(view.worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        mFrustum[2 * axis] = rows[3] + rows[axis];
        mFrustum[2 * axis + 1] = rows[3] - rows[axis];
    }
    mUnsortedItems.clear();
    mUnsortedIndices.clear();
    mVertices.clear();
}

void DrawList::SetRenderer(const Renderer& renderer, const DrawPlace& place)
{
    mRenderer = &renderer;
    mPlace = place;
}

void DrawList::AddMesh(const Geometry& geometry, const Mat4& toWorld, const Material* material)
{
    material = material ? material : &mRenderer->UsedMaterial();
    const Color color = mRenderer->mColor * material->color;
    if (geometry.indices.empty() || color.a <= 0)
        return;
    const Bounds bounds = geometry.bounds.Transformed(toWorld);
    if (!IsVisible(bounds))
        return;

    // The renderer's queue wins over the material's. A colour that lets light through then moves
    // the mesh to the transparent queue or later: an alpha of 0.5 on an opaque material gets it
    // sorted from far to near.
    int queue = mRenderer->mQueue.value_or(material->Queue());
    if (color.a < 1)
        queue = std::max(queue, RenderQueue::kTransparent);
    const Color& flash = mRenderer->mEmission;
    const Color& glow = material->emission;
    mUnsortedItems.push_back({.order = OrderOf(mPlace, mRenderer->mSortingOrder, queue, bounds.Center()),
                              .material = material,
                              .texture = geometry.texture.get(),
                              .depthTest = material->depthTest,
                              .geometry = &geometry,
                              .toWorld = toWorld,
                              .color = color,
                              .emission = {flash.r + glow.r, flash.g + glow.g, flash.b + glow.b}});
}

void DrawList::BeginFlat(const Texture* texture, const Vec3& position, bool additive)
{
    const Material& material = mRenderer->UsedMaterial();
    const int asked = mRenderer->mQueue.value_or(material.queue.value_or(RenderQueue::kTransparent));
    // Whatever queue was asked for, a flat run lands past the opaque ones, so it is sorted from
    // far to near like other blended things.
    const int queue = std::max(asked, RenderQueue::kLastOpaque + 1);
    mFlatTint = mRenderer->mColor * material.color;
    mFlatAdditive = additive || material.blend == Blend::Additive;
    mUnsortedItems.push_back({.order = OrderOf(mPlace, mRenderer->mSortingOrder, queue, position),
                              .material = &material,
                              .texture = texture,
                              .depthTest = material.depthTest,
                              .firstIndex = std::uint32_t(mUnsortedIndices.size())});
}

void DrawList::BeginSky(const Material& material)
{
    mFlatTint = material.color;
    mFlatAdditive = false;
    mUnsortedItems.push_back({.order = {DrawStage::Sky},
                              .material = Material::DefaultEffect().get(),
                              .firstIndex = std::uint32_t(mUnsortedIndices.size())});
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors, const Rect& uv)
{
    const auto first = std::uint32_t(mVertices.size());
    const Vec2 uvs[] = {uv.min, {uv.Max().x, uv.min.y}, uv.Max(), {uv.min.x, uv.Max().y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Color color = colors[i] * mFlatTint;
        const float alpha = Clamp01(color.a);
        // Blending adds the source to the target times (1 - alpha), so an alpha of 0 only adds
        // light. Red at alpha 0.5 is stored as red 0.5 with alpha 0.5, or with alpha 0 when
        // additive. This lets both kinds share a draw.
        const Color premultiplied{color.r * alpha, color.g * alpha, color.b * alpha, mFlatAdditive ? 0 : alpha};
        mVertices.push_back({corners[i], uvs[i], Rgba8::From(premultiplied)});
    }
    // Two triangles that share the diagonal from the first corner to the third.
    mUnsortedIndices.insert(mUnsortedIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    mUnsortedItems.back().indexCount += 6;
}

void DrawList::AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color,
                       const Rect& uv)
{
    AddQuad({center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
             center - halfRight + halfUp},
            {color, color, color, color}, uv);
}

void DrawList::AddTriangles(const TriangleList& triangles, const Mat4& toWorld, const DrawPlace& place)
{
    const auto firstVertex = std::uint32_t(mVertices.size());
    for (const FlatVertex& vertex : triangles.vertices)
        mVertices.push_back({toWorld * Vec4(vertex.position, 1), vertex.uv, vertex.color.Premultiplied()});

    const bool inScene = place.space == DrawPlace::Space::World;
    // In the world the whole list sorts by its origin, the translation in `toWorld[3]`. Elsewhere
    // only the surface's order counts. Either way its runs get equal orders, and the stable sort
    // keeps them in sequence.
    const DrawItem::Order order = inScene ? OrderOf(place, place.sortingOrder, RenderQueue::kTransparent, toWorld[3])
                                          : DrawItem::Order{DrawStage::Surface, place.sortingOrder};
    for (const TriangleList::Run& run : triangles.runs) {
        mUnsortedItems.push_back({.order = order,
                                  .material = Material::DefaultEffect().get(),
                                  .texture = run.texture,
                                  .depthTest = inScene,
                                  .firstIndex = std::uint32_t(mUnsortedIndices.size()),
                                  .indexCount = run.indexCount});
        // The indices count from the list's own first vertex: with 10 vertices already in the
        // stream, index 2 becomes 12.
        for (const std::uint32_t index : std::span(triangles.indices).subspan(run.firstIndex, run.indexCount))
            mUnsortedIndices.push_back(firstVertex + index);
    }
}

void DrawList::Finish()
{
    // Stable, so that items with equal orders are drawn as they were added.
    std::ranges::stable_sort(mUnsortedItems, {}, &DrawItem::order);
    mItems.clear();
    mIndices.clear();
    for (const DrawItem& item : mUnsortedItems) {
        // A run that got no quads would be an empty draw, and could keep its neighbours from
        // joining.
        if (!item.geometry && item.indexCount == 0)
            continue;
        // The indices are appended in sorted order, so a joined run follows straight on from the
        // last one: runs of 6 and 12 become one item of 18. Meshes have an `indexCount` of 0 here
        // and add none.
        if (!mItems.empty() && CanJoin(mItems.back(), item))
            mItems.back().indexCount += item.indexCount;
        else
            mItems.emplace_back(item).firstIndex = std::uint32_t(mIndices.size());
        const auto first = mUnsortedIndices.begin() + item.firstIndex;
        mIndices.insert(mIndices.end(), first, first + item.indexCount);
    }
}

std::span<const DrawItem> DrawList::Items(DrawStage stage) const
{
    // The binary search works because `stage` is the first member that `Order` compares. The span
    // holds only until the next `Finish`.
    return std::ranges::equal_range(mItems, stage, {}, [](const DrawItem& item) { return item.order.stage; });
}

DrawItem::Order DrawList::OrderOf(const DrawPlace& place, int sorting, int queue, const Vec3& position) const
{
    // Measured along the view direction, not straight to the point. Of two things 5 and 20 ahead,
    // the opaque sort as 5, 20 and the blended as -20, -5.
    const float distance = glm::dot(position - mView->position, mView->Forward());
    const bool opaque = queue <= RenderQueue::kLastOpaque;
    // The place's sorting order comes first, so that one surface is finished before the next,
    // whatever its renderers ask for.
    if (place.space != DrawPlace::Space::World)
        return {DrawStage::Surface, place.sortingOrder, sorting, queue, opaque ? distance : -distance};
    // The renderer's sorting order is left out here, so it has no effect on opaque things in the
    // world.
    if (opaque)
        return {DrawStage::Opaque, 0, 0, queue, distance};
    return {DrawStage::Blended, 0, sorting, queue, -distance};
}

bool DrawList::IsVisible(const Bounds& bounds) const
{
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.max - center;
    // The last term is how far the box reaches along the plane's normal. For the plane (1, 0, 0,
    // 1), a centre at x = -3 and a half width of 1.5, -3 + 1 + 1.5 = -0.5, so the box is culled.
    // One that lies outside near a corner of the frustum can still pass, which costs a draw but
    // loses nothing.
    return std::ranges::all_of(mFrustum, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace engine
