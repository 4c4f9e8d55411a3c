/*
 * Merges triangles under a matrix and keeps box bounds in step with them. `GeometryFor` picks the
 * list entry for a texture, and `Append` then adds a moved copy to it, with `NormalMatrix`
 * supplying the turned normals and the winding.
 */
#include "engine/render/Geometry.h"

namespace engine {

void Bounds::Include(const Vec3& point)
{
    // Empty bounds start inside out, so the first point becomes both corners.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = (max - min) * 0.5f;
    // Absolute columns give the new box's half size without moving eight corners: a half size of
    // (1, 2, 0) turned 90 degrees about z becomes (2, 1, 0).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

NormalMatrix::NormalMatrix(const Mat4& matrix)
{
    // The cofactors turn normals as the inverse would, and still exist where one side is scaled to nothing.
    const glm::mat3 axes(matrix);
    mirrors = glm::determinant(axes) < 0;
    // The sign undoes the flip that cofactors get from a mirror: for a scale of (-1, 1, 1) they
    // are (1, -1, -1), and negated they reflect normals in x as they should.
    turn = glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
           (mirrors ? -1.0f : 1.0f);
}

void Geometry::Append(const Geometry& other, const Mat4& matrix)
{
    const NormalMatrix normals(matrix);
    // Taken before any vertex is added, since the copied indices count from here. `other` must not
    // be this geometry, whose vertices grow during the loop.
    const auto first = std::uint32_t(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normals.turn * vertex.normal;
        if (const float length = glm::length(normal); length > 0)
            vertex.normal = normal / length;
        bounds.Include(vertex.position);
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        // A mirror reverses the winding, so the last two corners swap: with `first` at 10, corners
        // 0, 1, 2 become 10, 12, 11.
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (normals.mirrors ? 2 : 1)],
                                       first + other.indices[i + (normals.mirrors ? 1 : 2)]});
    }
}

Geometry& GeometryFor(std::vector<Geometry>& list, const std::shared_ptr<const Texture>& texture)
{
    const auto found = std::ranges::find(list, texture, &Geometry::texture);
    // The reference holds only until the list next grows.
    return found != list.end() ? *found : list.emplace_back(Geometry{.texture = texture});
}

} // namespace engine
