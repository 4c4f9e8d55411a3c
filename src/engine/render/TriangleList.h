#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera;

struct FlatVertex {
    Vec3 position{};
    Vec2 uv{};
    Rgba8 color;
};

/// Unlit, blended, two-sided triangles that are drawn in the order given: texture times vertex colour.
struct TriangleList {
    struct Run {
        /// Null draws the vertex colours alone, which is the cheapest.
        const Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

/// Where a canvas, and whatever stands on it, is drawn.
struct DrawPlace {
    enum class Space {
        /// Over all cameras. World units are screen pixels from the lower left.
        Overlay,
        /// By one camera, over the scene that it sees.
        Camera,
        /// In the scene, by each camera that sees the layer, and hidden by what stands in front.
        World
    };

    Space space = Space::World;
    const Camera* camera = nullptr;
    Layer layer;
    int sortingOrder = 0;
};

/// What a canvas implements so that meshes and particles can stand among its widgets. A `Renderer` below an overlay or
/// camera surface is drawn in the nearest one's place whatever its own layer: straight after that surface's triangles
/// (before them with a negative sorting order) and under every surface of a higher order.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    virtual DrawPlace GetDrawPlace() const = 0;
};

} // namespace engine
