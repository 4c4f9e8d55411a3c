/*
 * Flattens a tree of meshes into one geometry for each texture. `Contents` gathers the parts and
 * the mesh's own shape, `Assemble` places, repeats and mirrors them, and the two call each other
 * down the tree. `Built` keeps the result of the first call, so changes made to the mesh or its
 * parts after that do not show.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// The mesh in its parent's space, with one geometry for each texture.
std::vector<Geometry> Assemble(const Mesh& mesh);

/// The shape and the parts, before the mesh's own placement.
std::vector<Geometry> Contents(const Mesh& mesh)
{
    std::vector<Geometry> pieces;
    // Parts are assembled afresh rather than through `Built`, so their own caches stay unfilled.
    for (const Asset<Mesh>& part : mesh.parts)
        std::ranges::move(Assemble(*part), std::back_inserter(pieces));
    if (mesh.shape != Shape::None) {
        pieces.push_back(BuildShape(mesh));
    } else {
        // The colour multiplies down the tree only where the mesh has no shape; beside a shape,
        // parts keep their colours.
        for (Geometry& piece : pieces) {
            for (MeshVertex& vertex : piece.vertices)
                vertex.color = Rgba8::From(vertex.color.ToColor() * mesh.color);
        }
    }
    for (Geometry& piece : pieces) {
        for (MeshVertex& vertex : piece.vertices) {
            // The stronger glow wins: a mesh glow of 0.5 raises a vertex to 127 but leaves one at
            // 200 alone.
            vertex.glow = std::max(vertex.glow, std::uint8_t(Clamp01(mesh.glow) * 255));
            // Multiplying by a bool keeps the value or zeroes it, so what a part has turned off no
            // parent can turn on again.
            vertex.tinted *= mesh.tinted;
            vertex.outlined *= mesh.outlined;
        }
    }
    return pieces;
}

std::vector<Geometry> Assemble(const Mesh& mesh)
{
    const std::vector<Geometry> pieces = Contents(mesh);
    const Mat4 placement =
        glm::translate(Mat4(1), mesh.position) * glm::mat4_cast(mesh.rotation) * glm::scale(Mat4(1), mesh.scale);
    const Mat4 reflection = glm::scale(Mat4(1), {-1, 1, 1});

    std::vector<Geometry> whole;
    Quat turn = kNoRotation;
    // Turns add up from copy to copy and apply after the placement, about the parent's origin:
    // four copies with a quarter turn form a ring if the mesh stands off the axis. The step is
    // added last, so it is not turned.
    for (int copy = 0; copy < mesh.count; ++copy, turn = mesh.turn * turn) {
        const Mat4 matrix = glm::translate(Mat4(1), mesh.step * float(copy)) * glm::mat4_cast(turn) * placement;
        for (const Geometry& piece : pieces) {
            Geometry& merged = GeometryFor(whole, piece.texture);
            merged.Append(piece, matrix);
            // Reflecting after everything else mirrors each copy in the parent's x, not in the
            // mesh's own.
            if (mesh.mirror)
                merged.Append(piece, reflection * matrix);
        }
    }
    return whole;
}

} // namespace

REGISTER_ASSET(Mesh)

const std::vector<Geometry>& Mesh::Built() const
{
    if (!mBuilt) {
        std::vector<Geometry>& whole = mBuilt.emplace(Assemble(*this));
        // Plain vertices ignore the texture, so a cut-out and its stick can be one draw.
        std::ranges::stable_partition(whole, [](const Geometry& geometry) { return geometry.texture != nullptr; });
        // There is at most one untextured geometry, since `GeometryFor` merges by texture, and the
        // partition has put it last. With two or more sprites it stays a draw of its own.
        if (whole.size() == 2 && !whole.back().texture) {
            whole.front().Append(whole.back(), Mat4(1));
            whole.pop_back();
        }
    }
    return *mBuilt;
}

void Mesh::Validate() const
{
    constexpr int kMostCopies = 256;
    const std::pair<bool, const char*> faults[] = {
        {shape == Shape::Cutout && !sprite, "a cut-out needs a sprite"},
        {shape == Shape::Lathe && profile.size() < 2, "a lathe needs a profile of two points or more"},
        {shape == Shape::Tube && path.size() < 2, "a tube needs a path of two points or more"},
        {shape == Shape::None && parts.empty(), "a mesh needs a shape or parts"},
        {size.x <= 0 || size.y <= 0 || size.z < 0, "a size must be above zero"},
        {arc <= 0 || arc > 360, "an arc lies between 0 and 360 degrees"},
        {std::max({count, segments, stripes}) > kMostCopies, "at most 256 copies, segments or stripes"},
        {std::ranges::count(parts, nullptr) > 0, "a part is empty"},
    };
    // The first fault in the list is the one reported. A depth of zero is allowed, unlike a width
    // or height.
    for (const auto& [isFaulty, message] : faults) {
        if (isFaulty)
            throw DataError(message);
    }
}

} // namespace engine
