#pragma once

#include "engine/render/TriangleList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/drawing/UiMesh.h"

#include <deque>

namespace engine {

/// Turns the widgets into a few draws for each canvas. A widget joins an earlier draw of the same texture unless
/// something drawn since then overlaps it, so a list of fifty rows costs as many draws as one row.
class UiPainter {
public:
    explicit UiPainter(World& world) : mWorld(world) {}

    void Draw(const std::vector<PlacedWidget>& widgets);

private:
    struct Batch {
        const Texture* texture;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };
    /// The widgets of one root canvas that share a sorting order.
    struct Sheet {
        const Canvas* root;
        int sortingOrder;
        TriangleList triangles;
        std::vector<Batch> batches;
    };

    void PaintAll(const std::vector<PlacedWidget>& widgets);
    void Paint(const PlacedWidget& placed, Sheet& sheet, const Mat4& worldToCanvas, float pixelsPerUnit);
    static Batch& BatchFor(Sheet& sheet, const Texture* texture, const Rect& bounds);
    void Submit(Sheet& sheet);

    World& mWorld;
    std::deque<Sheet> mSheets;
    UiMesh mMesh;
    UiMesh mClipped;
};

} // namespace engine
