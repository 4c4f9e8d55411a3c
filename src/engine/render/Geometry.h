#pragma once

#include "engine/render/Texture.h"

namespace engine {

namespace gl {
struct GeometryStorage;
}

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    Rgba8 color;
    /// Each from 0 to 255: how far it ignores the light, takes the tint, is outlined, and shows the texture.
    std::uint8_t glow = 0;
    std::uint8_t tinted = 255;
    std::uint8_t outlined = 255;
    std::uint8_t textured = 255;
};

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(const Vec3& point);
    Bounds Transformed(const Mat4& matrix) const;
};

/// What a matrix does to normals, but for their length, and whether it turns triangles inside out.
struct NormalMatrix {
    explicit NormalMatrix(const Mat4& matrix);

    glm::mat3 turn;
    bool mirrors;
};

/// Triangles that share one texture, and so one draw. Seen from the front, a triangle's corners run clockwise.
/// It must not change once it has been drawn.
struct Geometry {
    std::shared_ptr<const Texture> texture;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    mutable std::shared_ptr<gl::GeometryStorage> storage;

    /// Adds a moved copy of other triangles, turned right side out again if the matrix mirrors.
    void Append(const Geometry& other, const Mat4& matrix);
};

/// The member of the list that has this texture, added if there is none.
Geometry& GeometryFor(std::vector<Geometry>& list, const std::shared_ptr<const Texture>& texture);

} // namespace engine
