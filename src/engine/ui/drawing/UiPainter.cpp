/*
 * Turns sorted widgets into triangle lists for the renderer. PaintAll opens a sheet for each
 * stretch of widgets with the same root and sorting order; Paint has a widget fill mMesh, moves it
 * into canvas space, clips it and files its runs into batches; Submit joins a sheet's batches into
 * one list. Sheets are rebuilt on every Draw, while the two scratch meshes are reused from widget
 * to widget.
 */
#include "engine/ui/drawing/UiPainter.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

Rgba8 Shaded(const Color& own, const WidgetState& state)
{
    if (state.saturation >= 1)
        return Rgba8::From(own * state.tint);
    // The weights add up to 1, so white stays white. Pure red at saturation 0 becomes a grey of
    // 0.3. The tint comes afterwards and keeps its own colour.
    const float grey = 0.3f * own.r + 0.55f * own.g + 0.15f * own.b;
    return Rgba8::From(Lerp(Color{grey, grey, grey, own.a}, own, state.saturation) * state.tint);
}

bool Overlaps(const Rect& a, const Rect& b)
{
    // The comparisons are strict: rectangles that merely share an edge do not overlap and can
    // still be batched together.
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

} // namespace

void UiPainter::Draw(const std::vector<PlacedWidget>& widgets)
{
    PaintAll(widgets);
    // Painting can fill the atlas. Everything is then painted again from a fresh one, so that no
    // sheet built before the restart is submitted. This is tried once per frame.
    if (GlyphAtlas& atlas = mWorld.Get<GlyphAtlas>(); atlas.IsFull()) {
        atlas.StartOver();
        PaintAll(widgets);
    }
    for (Sheet& sheet : mSheets)
        Submit(sheet);
}

void UiPainter::PaintAll(const std::vector<PlacedWidget>& widgets)
{
    mSheets.clear();
    Mat4 worldToCanvas(1);
    float pixelsPerUnit = 1;
    for (const PlacedWidget& placed : widgets) {
        const WidgetState& state = placed.state;
        if (state.tint.a <= 0 || (state.clip && state.clip->IsEmpty()))
            continue;
        // Comparing with the last sheet is enough because the widgets arrive sorted. The matrix
        // and scale belong to the current root and are renewed only here.
        if (mSheets.empty() || mSheets.back().root != state.root || mSheets.back().sortingOrder != state.sortingOrder) {
            mSheets.push_back({state.root, state.sortingOrder, {}, {}});
            worldToCanvas = glm::inverse(state.root->Object().WorldMatrix());
            pixelsPerUnit = state.root->PixelsPerUnit();
        }
        Paint(placed, mSheets.back(), worldToCanvas, pixelsPerUnit);
    }
}

void UiPainter::Paint(const PlacedWidget& placed, Sheet& sheet, const Mat4& worldToCanvas, float pixelsPerUnit)
{
    mMesh.Clear();
    placed.widget->Paint(mMesh, pixelsPerUnit);
    if (mMesh.indices.empty())
        return;
    const WidgetState& state = placed.state;
    const Mat4 toCanvas = worldToCanvas * placed.widget->Object().WorldMatrix();
    // Only x and y of the axes are kept, which flattens a tilted widget onto the canvas plane.
    const Vec2 right = toCanvas[0];
    const Vec2 up = toCanvas[1];
    const Vec2 origin = Vec2(toCanvas[3]) - up * state.sink;
    for (UiVertex& vertex : mMesh.vertices)
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;

    Rect bounds = mMesh.Bounds();
    if (bounds.IsEmpty() || (state.clip && !Overlaps(*state.clip, bounds)))
        return;
    // Cutting is needed only when the widget crosses the clip's edge; one that lies wholly inside
    // goes on unchanged.
    if (state.clip && !Encloses(*state.clip, bounds)) {
        mClipped.Clear();
        mClipped.AddClipped(mMesh, HalfPlane::Around(*state.clip));
        std::swap(mMesh, mClipped);
        bounds = bounds.Intersection(*state.clip);
    }

    const auto base = std::uint32_t(sheet.triangles.vertices.size());
    for (const UiVertex& vertex : mMesh.vertices)
        sheet.triangles.vertices.push_back({{vertex.position, 0}, vertex.uv, Shaded(vertex.color, state)});
    std::uint32_t index = 0;
    for (const UiMesh::Run& run : mMesh.runs) {
        // An empty run must not reach BatchFor, which could open a batch for nothing.
        if (index == run.endIndex)
            continue;
        Batch& batch = BatchFor(sheet, run.texture, bounds);
        // The whole widget's bounds are recorded for every run, so a later run with another
        // texture cannot slip beneath an earlier one of the same widget.
        batch.covered.push_back(bounds);
        for (; index < run.endIndex; ++index)
            batch.indices.push_back(base + mMesh.indices[index]);
    }
}

// Searches from the last batch back and stops at the first that overlaps. With batches A and B, a
// new widget of texture A joins A if it is clear of B, and otherwise opens a third batch. The
// texture is tested before the overlap because joining the overlapping batch itself is fine: its
// indices are drawn in the order they were added. The reference holds only until another batch is
// added.
UiPainter::Batch& UiPainter::BatchFor(Sheet& sheet, const Texture* texture, const Rect& bounds)
{
    Batch* earliest = nullptr;
    for (auto batch = sheet.batches.rbegin(); batch != sheet.batches.rend(); ++batch) {
        if (batch->texture == texture)
            earliest = &*batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return Overlaps(other, bounds); }))
            break;
    }
    return earliest ? *earliest : sheet.batches.emplace_back(Batch{texture, {}, {}});
}

void UiPainter::Submit(Sheet& sheet)
{
    TriangleList& list = sheet.triangles;
    for (const Batch& batch : sheet.batches) {
        list.runs.push_back({batch.texture, std::uint32_t(list.indices.size()), std::uint32_t(batch.indices.size())});
        list.indices.insert(list.indices.end(), batch.indices.begin(), batch.indices.end());
    }
    if (list.runs.empty())
        return;
    DrawPlace place = sheet.root->GetDrawPlace();
    // The sheet's own order replaces the root's, since one root may be split into several sheets.
    place.sortingOrder = sheet.sortingOrder;
    mWorld.Get<RenderSystem>().Submit(list, sheet.root->Object().WorldMatrix(), place);
}

} // namespace engine
