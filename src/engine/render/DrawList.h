#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

#include <span>

namespace engine {

/// The stretches of a view's drawing, in order.
enum class DrawStage : std::uint8_t { Opaque, Sky, Blended, Surface };

/// One mesh, or one run of the list's flat triangles.
struct DrawItem {
    struct Order {
        DrawStage stage;
        int surface;
        int sorting;
        int queue;
        /// Near things first among the opaque, far things first among the rest.
        float distance;

        auto operator<=>(const Order&) const = default;
    };

    Order order;
    const Material* material;
    const Texture* texture = nullptr;
    bool depthTest = true;

    const Geometry* geometry = nullptr;
    Mat4 toWorld{1};
    Color color;
    Color emission;

    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Gathers, culls and sorts what one view shows. Sprites, effects and canvases share one stream of triangles in world
/// space with premultiplied colours, so that neighbours with the same texture are one draw, additive or not.
class DrawList {
public:
    void Begin(const View& view);
    const View& GetView() const { return *mView; }

    /// Says whose the meshes and flat runs that follow are.
    void SetRenderer(const Renderer& renderer, const DrawPlace& place);
    /// With the renderer's material unless another is given.
    void AddMesh(const Geometry& geometry, const Mat4& toWorld, const Material* material = nullptr);
    /// Starts a run of `AddQuad` calls, sorted as if it stood at `position`.
    void BeginFlat(const Texture* texture, const Vec3& position, bool additive = false);
    /// The corners in order around it. Colours are straight, and are multiplied by the renderer's.
    void AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors,
                 const Rect& uv = {{0, 0}, {1, 1}});
    void AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color,
                 const Rect& uv = {{0, 0}, {1, 1}});

    void AddTriangles(const TriangleList& triangles, const Mat4& toWorld, const DrawPlace& place);
    /// Starts the run of `AddQuad` calls that lies behind everything.
    void BeginSky(const Material& material);

    /// Puts the items in drawing order and joins the flat runs that can share a draw.
    void Finish();
    std::span<const DrawItem> Items(DrawStage stage) const;
    const std::vector<FlatVertex>& Vertices() const { return mVertices; }
    const std::vector<std::uint32_t>& Indices() const { return mIndices; }

private:
    DrawItem::Order OrderOf(const DrawPlace& place, int sorting, int queue, const Vec3& position) const;
    bool IsVisible(const Bounds& bounds) const;

    const View* mView = nullptr;
    std::array<Vec4, 6> mFrustum{};
    const Renderer* mRenderer = nullptr;
    DrawPlace mPlace;
    Color mFlatTint;
    bool mFlatAdditive = false;

    std::vector<DrawItem> mItems;
    std::vector<FlatVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<DrawItem> mUnsortedItems;
    std::vector<std::uint32_t> mUnsortedIndices;
};

} // namespace engine
