#pragma once

#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"

#include <span>

namespace engine {

/// A band along some points that turns its face to the camera.
class RibbonRenderer : public Renderer {
public:
    /// Stretched along the band. Unset, the band is plain with soft sides.
    Asset<Sprite> mSprite;
    bool mAdditive = false;
    float mWidth = 0.1f;
    /// From the first point to the last.
    Ramp<float> mWidths;
    Ramp<Color> mColors;

protected:
    void DrawRibbon(DrawList& list, std::span<const Vec3> worldPoints) const;
};
BOOST_DESCRIBE_STRUCT(RibbonRenderer, (Renderer), (mSprite, mAdditive, mWidth, mWidths, mColors))

class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> mPoints;
    bool mWorldSpace = false;

private:
    void Draw(DrawList& list) const override;
};
BOOST_DESCRIBE_STRUCT(LineRenderer, (RibbonRenderer), (mPoints, mWorldSpace))

} // namespace engine
