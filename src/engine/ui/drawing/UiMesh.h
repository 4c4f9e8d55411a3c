#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

class Texture;

struct UiVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// Keeps the side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point{};
    Vec2 normal{};

    static std::array<HalfPlane, 4> Around(const Rect& rect);
};

/// Flat triangles, in runs that share a texture.
struct UiMesh {
    struct Run {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        std::uint32_t endIndex = 0;
    };

    void Clear();
    /// What is added from now on shows this texture.
    void Use(const Texture* texture);
    std::uint32_t AddVertex(const UiVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(const Rect& place, const Rect& uv, const Color& color);
    /// Adds what lies inside all of the half planes.
    void AddClipped(const UiMesh& source, std::span<const HalfPlane> planes);
    Rect Bounds() const;

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

} // namespace engine
