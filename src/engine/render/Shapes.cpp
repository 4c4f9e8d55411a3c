/*
 * Builds the vertices and triangles of a mesh from its description. BuildShape has Unpainted make
 * the bare form: round shapes are profiles turned about y in Revolve, while boxes, quads, discs,
 * tubes and cutouts lay grids of their own. The grids come from AddGrid, whose cells go through
 * AddTriangle, so the normals of the vertices decide which way the faces wind. Painting comes
 * afterwards: the bounds are measured, striped triangles get separate vertices, and then colours
 * and texture coordinates are settled. That order matters, since stripes are found from
 * coordinates that tiling has not yet changed.
 */
#include "engine/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Painted faces keep most of their colour in the shade.
constexpr std::uint8_t kCutoutGlow = 150;

/// A point of the line that is turned about y: (radius, height).
struct ProfilePoint {
    Vec2 at;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// Winds the triangle so that it faces the way its normals point, and leaves out one with no area.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const std::vector<MeshVertex>& v = geometry.vertices;
    const Vec3 front = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Flat cells are expected: at a pole, or where two rows share a place to make a crease,
    // corners coincide and the triangle has no area.
    if (glm::length(front) < 1e-8f)
        return;
    if (glm::dot(front, v[a].normal + v[b].normal + v[c].normal) < 0)
        std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// A sheet of cells whose corners come from `vertexAt(column, row)`.
template <class F>
void AddGrid(Geometry& geometry, int columns, int rows, F vertexAt)
{
    // Lets several grids share one geometry, as the six faces of a box do.
    const auto first = std::uint32_t(geometry.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            geometry.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Vertices lie row by row, one more to a row than there are columns. With 3 columns
            // and first at 0, the cell in column 1 of row 0 has the corners 1, 5, 6 and 2.
            const std::uint32_t low = first + row * (columns + 1) + column;
            const std::uint32_t high = low + columns + 1;
            AddTriangle(geometry, low, high, high + 1);
            AddTriangle(geometry, low, high + 1, low + 1);
        }
    }
}

float Fraction(int index, int count)
{
    return float(index) / float(count);
}

Vec2 Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

/// The unit vector to the right of a direction.
Vec2 RightOf(Vec2 direction)
{
    // Upward (0, 1) gives (1, 0), away from the axis. A profile must therefore run from the bottom
    // up on its outer side for its normals to point outward.
    return Normalized({direction.y, -direction.x, 0});
}

int SegmentsFor(const Mesh& mesh, float diameter)
{
    if (mesh.segments > 0)
        return mesh.segments;
    return diameter < 0.12f ? 8 : diameter < 0.3f ? 10 : diameter < 0.7f ? 14 : 22;
}

/// The columns of a round shape: enough for its arc, and a whole number for each stripe.
int ColumnsFor(const Mesh& mesh, int segments)
{
    // Rounds up to a multiple of the stripes, so that band edges fall on column edges. 14 segments
    // over an arc of 180 degrees make 7 columns, and 4 stripes raise them to 8.
    const int columns = std::max(int(std::ceil(float(segments) * mesh.arc / 360)), 2);
    const int bands = std::max(mesh.stripes, 1);
    return (columns + bands - 1) / bands * bands;
}

void AddArc(Profile& profile, Vec2 center, Vec2 radii, float fromRadians, float toRadians, int steps)
{
    // Both ends are included, so this adds one point more than there are steps.
    for (int step = 0; step <= steps; ++step) {
        const Vec2 heading = Heading(glm::mix(fromRadians, toRadians, Fraction(step, steps)));
        // On an ellipse the normal is not the heading: radii (2, 1) at 45 degrees give about
        // (0.45, 0.89). The circle's own case also keeps a radius of zero, as at a sharp cylinder
        // edge, from being divided by.
        const bool isCircle = radii.x == radii.y;
        profile.push_back({center + heading * radii, isCircle ? heading : glm::normalize(heading / radii)});
    }
}

/// Smooth where the line bends gently, creased where it turns sharply.
Profile ProfileThrough(const std::vector<Vec2>& points)
{
    // A cosine of 0.5 is a turn of 60 degrees. Beyond it the point is added twice, once with the
    // normal of either side, so that the light breaks at the edge.
    constexpr float kCreaseCosine = 0.5f;
    Profile profile;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Clamped so that the first and last points, which have only one neighbour, use the same
        // span for both normals.
        const std::size_t from = std::max<std::size_t>(i, 1);
        const std::size_t to = std::min(i + 1, points.size() - 1);
        const Vec2 before = RightOf(points[from] - points[from - 1]);
        const Vec2 after = RightOf(points[to] - points[to - 1]);
        if (glm::dot(before, after) < kCreaseCosine)
            profile.insert(profile.end(), {{points[i], before}, {points[i], after}});
        else
            profile.push_back({points[i], glm::normalize(before + after)});
    }
    return profile;
}

Profile CylinderProfile(Vec2 half, float taper, float round)
{
    const float top = half.x * taper;
    const Vec2 side = RightOf({top - half.x, 2 * half.y});
    const float sideAngle = std::atan2(side.y, side.x);
    const float radius = std::min({round, half.x, half.y});
    // Without rounding, one step puts two points in the same place, one with the normal of the end
    // and one with that of the side, which makes a sharp edge.
    const int steps = radius > 0 ? 2 : 1;
    // Each corner's circle touches both the side and the end.
    const float bottomInset = radius * (1 + side.y) / side.x;
    // On a straight side both insets equal the radius. On a leaning one they differ: with half
    // sizes of 1 and a taper of 0 they are about 1.62 and 0.62 of it. At a narrow top the centre
    // would pass the axis, so it is held at 0 below.
    const float topInset = radius * (1 - side.y) / side.x;

    Profile profile{{{0, -half.y}, {0, -1}}};
    AddArc(profile, {std::max(half.x - bottomInset, 0.0f), radius - half.y}, Vec2(radius), -kPi / 2, sideAngle, steps);
    AddArc(profile, {std::max(top - topInset, 0.0f), half.y - radius}, Vec2(radius), sideAngle, kPi / 2, steps);
    profile.push_back({{0, half.y}, {0, 1}});
    return profile;
}

Profile PearProfile(Vec2 half, float taper, int rings)
{
    std::vector<Vec2> points;
    float widest = 0;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs up the right half of a unit circle, from the bottom pole to the top one, and the
        // narrowing then grows with the height.
        const Vec2 heading = Heading(kPi * (Fraction(ring, rings) - 0.5f));
        const float narrowing = glm::mix(1.0f, taper, glm::smoothstep(-0.6f, 0.9f, heading.y));
        points.emplace_back(std::max(heading.x, 0.0f) * narrowing, heading.y);
        widest = std::max(widest, points.back().x);
    }
    // The narrowing can leave the widest ring short of 1, so the line is stretched until that ring
    // reaches the mesh's half width.
    for (Vec2& point : points)
        point *= Vec2(half.x / widest, half.y);
    return ProfileThrough(points);
}

Profile ProfileOf(const Mesh& mesh, int segments)
{
    // Only x and y matter here, since Revolve fits the depth afterwards.
    const Vec2 half = Vec2(mesh.size) / 2.0f;
    const int quarter = std::max((segments + 2) / 4, 1);
    Profile profile;
    switch (mesh.shape) {
    case Shape::Sphere:
        AddArc(profile, {}, half, -kPi / 2, kPi / 2, 2 * quarter);
        return profile;
    case Shape::Dome:
        // The flat base ends at the rim with a normal straight down, and the arc begins there
        // again with an outward one. The arc's height is the mesh's whole height, since its centre
        // lies on the base.
        profile = {{{0, -half.y}, {0, -1}}, {{half.x, -half.y}, {0, -1}}};
        AddArc(profile, {0, -half.y}, {half.x, 2 * half.y}, 0, kPi / 2, quarter);
        return profile;
    case Shape::Capsule: {
        // A capsule lower than it is wide gets flattened caps. In a taller one, the row between
        // the two arcs is the straight side: 1 wide and 3 high, it runs from -1 to 1.
        const Vec2 cap(half.x, std::min(half.x, half.y));
        AddArc(profile, {0, cap.y - half.y}, cap, -kPi / 2, 0, quarter);
        AddArc(profile, {0, half.y - cap.y}, cap, 0, kPi / 2, quarter);
        return profile;
    }
    case Shape::Cylinder:
    case Shape::Cone:
        return CylinderProfile(half, mesh.taper.value_or(mesh.shape == Shape::Cone ? 0 : 1), mesh.round);
    case Shape::Pear:
        return PearProfile(half, mesh.taper.value_or(0.6f), 2 * quarter);
    case Shape::Torus: {
        // At most a quarter of the width, so that the ring's inner side cannot cross the axis.
        const float tube = std::min(half.y, half.x / 2);
        AddArc(profile, {half.x - tube, 0}, Vec2(tube), -kPi, kPi, std::max(SegmentsFor(mesh, 2 * tube) / 2, 4));
        return profile;
    }
    default:
        return ProfileThrough(mesh.profile);
    }
}

Geometry Revolve(const Mesh& mesh)
{
    // A lathe's width is taken from the widest point of its own line, not from its size.
    float diameter = mesh.shape == Shape::Lathe ? 0 : std::max(mesh.size.x, mesh.size.z);
    for (const Vec2& point : mesh.profile)
        diameter = std::max(diameter, 2 * point.x);
    const int segments = SegmentsFor(mesh, diameter);
    const int columns = ColumnsFor(mesh, segments);
    const Profile profile = ProfileOf(mesh, segments);
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const ProfilePoint& p) { return p.at.y; });

    Geometry round;
    AddGrid(round, columns, int(profile.size()) - 1, [&, low = lowest.at.y, high = highest.at.y](int column, int row) {
        const auto& [at, normal] = profile[row];
        const float u = Fraction(column, columns);
        // The arc is centred on -z, the way a quad faces: u of 0.5 gives the angle 0 and so (0, 0,
        // -1). A partial arc is thus open toward +z.
        const Vec2 heading = Heading(glm::radians(mesh.arc) * (u - 0.5f));
        const Vec3 outward(heading.y, 0, -heading.x);
        // Rounding can leave a pole a hair off the axis. Pulled to 0, its vertices coincide and
        // the empty triangles there are dropped.
        const float radius = at.x < 1e-6f ? 0 : at.x;
        return MeshVertex{
            outward * radius + kUp * at.y, outward * normal.x + kUp * normal.y, {u, InverseLerp(low, high, at.y)}};
    });
    Geometry flattened;
    // The form was turned as a circle from the width alone. A size of 2 across and 1 deep squeezes
    // z by 0.5.
    flattened.Append(round, glm::scale(Mat4(1), {1, 1, mesh.size.z / mesh.size.x}));
    return flattened;
}

/// Where the faces of a box are cut along one axis: at its rounded edges and its stripes.
std::vector<float> BoxCuts(float half, float radius, int stripes)
{
    constexpr float kFineRadius = 0.15f;
    std::vector<float> cuts;
    // An edge is shared by two faces, each taking 45 degrees of its round. The middle cut leaves
    // 0.414 of the radius beyond the flat part, where the normal leans 22.5 degrees, so larger
    // edges get two steps a face. For small radii it repeats the outermost cut and is removed as a
    // duplicate.
    for (const float inset : {0.0f, radius > kFineRadius ? radius * 0.586f : 0, radius})
        cuts.insert(cuts.end(), {inset - half, half - inset});
    // For 4 stripes on a half width of 1 the cuts are -0.5, 0 and 0.5, so no triangle spans two
    // bands.
    for (int stripe = 1; stripe < stripes; ++stripe)
        cuts.push_back(half * (2 * Fraction(stripe, stripes) - 1));
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

Geometry Box(const Mesh& mesh)
{
    const Vec3 half = mesh.size / 2.0f;
    // Limited to the smallest half size, or the rounded edges of opposite faces would overlap.
    const float radius = std::min({mesh.round, half.x, half.y, half.z});
    const std::array cuts{BoxCuts(half.x, radius, mesh.stripes), BoxCuts(half.y, radius, 0),
                          BoxCuts(half.z, radius, 0)};
    // The axis that a pair of faces looks along, and those that run across and up it.
    constexpr std::array<int, 3> kFaces[] = {{2, 0, 1}, {0, 2, 1}, {1, 0, 2}};

    Geometry box;
    for (const std::array<int, 3>& face : kFaces) {
        const auto& across = cuts[face[1]];
        const auto& up = cuts[face[2]];
        for (const float side : {-1.0f, 1.0f}) {
            AddGrid(box, int(across.size()) - 1, int(up.size()) - 1, [&](int column, int row) {
                Vec3 normal{};
                normal[face[0]] = side;
                Vec3 point = normal * half;
                point[face[1]] = across[column];
                point[face[2]] = up[row];
                const Vec3 uv = point / mesh.size + 0.5f;
                // The nearest point of a box shrunk by the radius; the surface lies one radius out
                // from it. With half sizes of 1 and a radius of 0.2, the corner (1, 1, 1) has its
                // core at 0.8 and moves in to about 0.915 on each axis. Without a radius the core
                // is the point itself and the face's normal stays.
                const Vec3 core = glm::clamp(point, radius - half, half - radius);
                if (radius > 0)
                    normal = glm::normalize(point - core);
                return MeshVertex{core + normal * radius, normal, {uv[face[1]], uv[face[2]]}};
            });
        }
    }
    return box;
}

/// Lies in the xy plane and faces -z.
Geometry Quad(const Mesh& mesh)
{
    const int columns = std::max({mesh.stripes, mesh.segments, 1});
    const int rows = std::max(mesh.segments, 1);
    Geometry quad;
    AddGrid(quad, columns, rows, [&](int column, int row) {
        const Vec2 uv(Fraction(column, columns), Fraction(row, rows));
        return MeshVertex{{(uv - 0.5f) * Vec2(mesh.size), 0}, -kForward, uv};
    });
    return quad;
}

Geometry Disc(const Mesh& mesh)
{
    const int columns = ColumnsFor(mesh, SegmentsFor(mesh, mesh.size.x));
    Geometry disc;
    // Row 0 is the centre and row 1 the rim, so half of the triangles have no area and are left
    // out. The arc is centred on the top.
    AddGrid(disc, columns, 1, [&](int column, int row) {
        const float angle = kPi / 2 + glm::radians(mesh.arc) * (Fraction(column, columns) - 0.5f);
        const Vec2 point = Heading(angle) * (0.5f * float(row));
        return MeshVertex{{point * Vec2(mesh.size), 0}, -kForward, point + 0.5f};
    });
    return disc;
}

std::vector<Vec3> CurveThrough(const std::vector<Vec3>& points, int stepsPerSpan)
{
    // Past either end the end point is repeated, so the first and last spans need no case of their
    // own.
    const auto at = [&points](int index) { return points[std::clamp(index, 0, int(points.size()) - 1)]; };
    std::vector<Vec3> curve;
    for (int span = 0; span + 1 < int(points.size()); ++span) {
        // Handles of a cubic Bézier for a curve that passes through the points. For 0, 6 and 12
        // along a line, the second span leaves 6 by way of 8.
        const Vec3 leaving = at(span) + (at(span + 1) - at(span - 1)) / 6.0f;
        const Vec3 arriving = at(span + 1) - (at(span + 2) - at(span)) / 6.0f;
        // Stops short of the span's end, which the next span adds as its start; the very last
        // point follows the loop. Three points at 3 steps a span make 7.
        for (int step = 0; step < stepsPerSpan; ++step) {
            const float t = Fraction(step, stepsPerSpan);
            const float s = 1 - t;
            curve.push_back(s * s * s * at(span) + 3 * s * t * (s * leaving + t * arriving) + t * t * t * at(span + 1));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Geometry Tube(const Mesh& mesh)
{
    const std::vector<Vec3> curve = CurveThrough(mesh.path, std::max(mesh.path.size() > 2 ? 3 : 1, mesh.stripes));
    const int last = int(curve.size()) - 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        const Vec3 along = curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)];
        // Each frame takes its up from the one before, so that the rings turn gradually along a
        // bend instead of twisting against each other.
        frames.push_back(LookRotation(along, frames.empty() ? kUp : frames.back() * kUp));
    }
    const int sides = mesh.segments > 0 ? mesh.segments : SegmentsFor(mesh, mesh.thickness) / 2 + 1;

    // One more row at each end closes it with a blunt tip.
    Geometry tube;
    AddGrid(tube, sides, last + 2, [&](int column, int row) {
        const int i = std::clamp(row - 1, 0, last);
        const float along = Fraction(i, last);
        const float radius = mesh.thickness / 2 * glm::mix(1.0f, mesh.taper.value_or(1), along);
        // -1 in the first row, 1 in the last and 0 on the rings between. In a tip row the vertices
        // meet in one point, 0.6 of the radius beyond the end.
        const auto tip = float(row - 1 - i);
        const Vec3 normal =
            frames[i] * (tip != 0 ? kForward * tip : Vec3(Heading(2 * kPi * Fraction(column, sides)), 0));
        return MeshVertex{curve[i] + normal * radius * (tip != 0 ? 0.6f : 1), normal, {along, Fraction(column, sides)}};
    });
    return tube;
}

Geometry CutoutTile(const Mesh& mesh, Vec2 size)
{
    const std::vector<Contour> contours = mesh.sprite->Contours();
    // The faces cover only what is painted, with a margin for the error of the tracing.
    Bounds painted;
    for (const Contour& contour : contours) {
        for (const Vec2& point : contour)
            painted.Include({point, 0});
    }
    // For a sprite of size 100 this is 0.02 of its width. With nothing painted the whole sprite is
    // covered.
    const Vec2 margin = 2.0f / mesh.sprite->size;
    const Vec2 low = painted.IsEmpty() ? Vec2(0) : glm::max(Vec2(painted.min) - margin, 0.0f);
    const Vec2 high = painted.IsEmpty() ? Vec2(1) : glm::min(Vec2(painted.max) + margin, 1.0f);

    Geometry tile;
    for (const float side : {-1.0f, 1.0f}) {
        AddGrid(tile, 1, 1, [&](int column, int row) {
            const Vec2 uv = glm::mix(low, high, Vec2(column, row));
            return MeshVertex{{uv * size, side * mesh.thickness / 2}, kForward * side, uv, {}, kCutoutGlow, 255, 0};
        });
    }
    // A tile without thickness is two faces in one plane that look opposite ways, and needs no
    // rim.
    if (mesh.thickness <= 0)
        return tile;
    for (const Contour& contour : contours) {
        const int count = int(contour.size());
        AddGrid(tile, count, 1, [&](int column, int row) {
            // Wraps around, so that the last column returns to the first point and closes the rim,
            // and the point before the first is the last.
            const auto at = [&](int offset) { return contour[(column + offset + count) % count] * size; };
            const Vec3 outward = Normalized({RightOf(at(0) - at(-1)) + RightOf(at(1) - at(0)), 0});
            return MeshVertex{.position = {at(0), (float(row) - 0.5f) * mesh.thickness},
                              .normal = outward,
                              .color = Rgba8::From(mesh.edgeColor),
                              .outlined = 0,
                              .textured = 0};
        });
    }
    return tile;
}

Geometry Cutout(const Mesh& mesh)
{
    // The height sets the scale and the width follows the sprite: 200 by 100 at a height of 2
    // becomes 4 by 2.
    const Vec2 size = mesh.sprite->size * (mesh.size.y / mesh.sprite->size.y);
    const glm::ivec2 tiles = glm::max(glm::round(mesh.tiles), 1.0f);
    const Geometry tile = CutoutTile(mesh, size);
    Geometry strip;
    for (int y = 0; y < tiles.y; ++y) {
        // The pivot belongs to the whole strip, not to one tile. With 3 tiles and a pivot of 0.5,
        // they start at -1.5, -0.5 and 0.5 widths.
        for (int x = 0; x < tiles.x; ++x)
            strip.Append(tile, glm::translate(Mat4(1), {(Vec2(x, y) - mesh.pivot * Vec2(tiles)) * size, 0}));
    }
    return strip;
}

Geometry Unpainted(const Mesh& mesh)
{
    switch (mesh.shape) {
    case Shape::None:
        return {};
    case Shape::Box:
        return Box(mesh);
    case Shape::Quad:
        return Quad(mesh);
    case Shape::Disc:
        return Disc(mesh);
    case Shape::Tube:
        return Tube(mesh);
    case Shape::Cutout:
        return Cutout(mesh);
    default:
        return Revolve(mesh);
    }
}

/// From 0 to 1 across the stripes.
float StripeCoordinate(const Mesh& mesh, const Vec3& position, Vec2 uv)
{
    // Each face of a box has coordinates of its own, so the bands go by the place along x and run
    // on across the edges.
    if (mesh.shape == Shape::Box)
        return position.x / mesh.size.x + 0.5f;
    // Undoes the angle that Disc laid out from the top, which gives back the fraction of the arc.
    if (mesh.shape == Shape::Disc)
        return std::atan2(0.5f - uv.x, uv.y - 0.5f) / glm::radians(mesh.arc) + 0.5f;
    return uv.x;
}

/// Gives the triangles of every other band vertices of their own, and says where those begin.
std::size_t SplitStripes(Geometry& geometry, const Mesh& mesh)
{
    const std::size_t plainCount = geometry.vertices.size();
    std::map<std::uint32_t, std::uint32_t> copies;
    for (std::size_t i = 0; mesh.stripes > 0 && i < geometry.indices.size(); i += 3) {
        const std::span corners(&geometry.indices[i], 3);
        Vec3 position{};
        Vec2 uv{};
        for (const std::uint32_t corner : corners) {
            position += geometry.vertices[corner].position / 3.0f;
            uv += geometry.vertices[corner].uv / 3.0f;
        }
        // Judged at the triangle's middle, which lies clearly inside a band where its corners may
        // lie on an edge. With 4 stripes, 0.6 falls in band 2 and stays plain, while 0.3 falls in
        // band 1 and is split. The cap keeps 1 in the last band.
        if (int(std::min(StripeCoordinate(mesh, position, uv), 0.9999f) * float(mesh.stripes)) % 2 == 0)
            continue;
        for (std::uint32_t& corner : corners) {
            // Striped triangles share their copies, while plain neighbours keep the original
            // vertex, so that neither colour runs into the other.
            const auto [copy, isNew] = copies.try_emplace(corner, std::uint32_t(geometry.vertices.size()));
            if (isNew)
                geometry.vertices.push_back(geometry.vertices[corner]);
            corner = copy->second;
        }
    }
    return plainCount;
}

} // namespace

Geometry BuildShape(const Mesh& mesh)
{
    Geometry geometry = Unpainted(mesh);
    geometry.texture = mesh.sprite ? mesh.sprite->texture : nullptr;
    for (const MeshVertex& vertex : geometry.vertices)
        geometry.bounds.Include(vertex.position);

    const std::size_t plainCount = SplitStripes(geometry, mesh);
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        MeshVertex& vertex = geometry.vertices[i];
        const float height = InverseLerp(geometry.bounds.min.y, geometry.bounds.max.y, vertex.position.y);
        const Color paint =
            i < plainCount ? Lerp(mesh.color, mesh.topColor.value_or(mesh.color), height) : mesh.stripeColor;
        // Multiplied, not replaced, so that the edge colour of a cutout's rim survives under the
        // paint.
        vertex.color = Rgba8::From(vertex.color.ToColor() * paint);
        // A cutout is left alone because it already repeats its tiles as geometry.
        if (!mesh.sprite)
            vertex.textured = 0;
        else if (mesh.shape != Shape::Cutout)
            vertex.uv *= mesh.tiles;
    }
    return geometry;
}

} // namespace engine
