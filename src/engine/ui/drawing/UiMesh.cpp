/*
 * Collects triangles in runs by texture and cuts them against half planes. Use opens a run, and
 * each triangle added afterwards moves that run's end forward, so a run starts where the one
 * before it ends. AddClipped reads another mesh run by run, clips each triangle as a polygon and
 * adds what is left as a fan.
 */
#include "engine/ui/drawing/UiMesh.h"

namespace engine {
namespace {

float DistanceInside(const HalfPlane& plane, Vec2 point)
{
    return glm::dot(point - plane.point, plane.normal);
}

// Walks the edges, keeping corners on the inner side and adding a point where an edge crosses the
// line. `kept` is cleared first, so it must not be the same vector as `polygon`.
void ClipPolygon(const std::vector<UiVertex>& polygon, const HalfPlane& plane, std::vector<UiVertex>& kept)
{
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float a = DistanceInside(plane, from.position);
        const float b = DistanceInside(plane, to.position);
        if (a >= 0)
            kept.push_back(from);
        if ((a >= 0) != (b >= 0)) {
            // Distances of 3 and -1 give t = 0.75. The two lie on different sides, so the divisor
            // is never zero.
            const float t = a / (a - b);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
}

} // namespace

std::array<HalfPlane, 4> HalfPlane::Around(const Rect& rect)
{
    // The normals point inwards, so the four planes together keep the inside of the rectangle.
    return {{{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Max(), {0, -1}}}};
}

void UiMesh::Clear()
{
    vertices.clear();
    indices.clear();
    runs.clear();
}

void UiMesh::Use(const Texture* texture)
{
    // Asking for the current texture again continues its run. A run that gets no triangles stays
    // in the list, empty.
    if (runs.empty() || runs.back().texture != texture)
        runs.push_back({texture, std::uint32_t(indices.size())});
}

std::uint32_t UiMesh::AddVertex(const UiVertex& vertex)
{
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    // There must be a run already, so Use has to come before the first triangle.
    runs.back().endIndex = std::uint32_t(indices.size());
}

void UiMesh::AddQuad(const Rect& place, const Rect& uv, const Color& color)
{
    const auto first = std::uint32_t(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({place.min + place.size * corner, uv.min + uv.size * corner, color});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddClipped(const UiMesh& source, std::span<const HalfPlane> planes)
{
    std::vector<UiVertex> polygon;
    std::vector<UiVertex> kept;
    // Not reset for each run, because a run stores only its end.
    std::uint32_t index = 0;
    for (const Run& run : source.runs) {
        Use(run.texture);
        for (; index < run.endIndex; index += 3) {
            const std::uint32_t* corners = &source.indices[index];
            polygon = {source.vertices[corners[0]], source.vertices[corners[1]], source.vertices[corners[2]]};
            for (const HalfPlane& plane : planes) {
                ClipPolygon(polygon, plane, kept);
                polygon.swap(kept);
            }
            const auto first = std::uint32_t(vertices.size());
            vertices.insert(vertices.end(), polygon.begin(), polygon.end());
            // A polygon of n corners becomes n - 2 triangles; one that was clipped away adds none.
            for (std::uint32_t i = 2; i < polygon.size(); ++i)
                AddTriangle(first, first + i - 1, first + i);
        }
    }
}

Rect UiMesh::Bounds() const
{
    // Starts from a real vertex, so that the origin is included only when the mesh is empty.
    Vec2 low = vertices.empty() ? Vec2(0) : vertices.front().position;
    Vec2 high = low;
    for (const UiVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high - low};
}

} // namespace engine
