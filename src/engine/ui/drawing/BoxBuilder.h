#pragma once

#include "engine/ui/drawing/UiMesh.h"

namespace engine {

struct RoundedRect {
    Rect rect;
    float radius = 0;

    /// Negative shrinks it.
    RoundedRect Grown(float distance) const;
    /// Takes that much off the bottom or, when negative, off the top.
    RoundedRect Trimmed(float distance) const;
};

/// Builds a rounded box from the outside in, as bands between nested outlines, so that no pixel is painted twice.
class BoxBuilder {
public:
    /// The radius in pixels decides how finely the corners are cut.
    BoxBuilder(UiMesh& mesh, float radiusInPixels);

    /// Starts at an outline without joining it to the last.
    void Begin(const RoundedRect& shape, const Color& color);
    /// Joins the last outline to this one, blending their colours.
    void BlendTo(const RoundedRect& shape, const Color& bottom, const Color& top);
    void BlendTo(const RoundedRect& shape, const Color& color) { BlendTo(shape, color, color); }
    /// Fills the last outline.
    void Close();

private:
    std::uint32_t AddOutline(const RoundedRect& shape, const Color& bottom, const Color& top);

    UiMesh& mMesh;
    /// One quarter of a circle.
    std::vector<Vec2> mArc;
    std::uint32_t mLastOutline = 0;
};

} // namespace engine
