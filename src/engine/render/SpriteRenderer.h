#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A flat, unlit, blended picture in its object's xy plane.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    Asset<Sprite> mSprite;
    /// Of one tile. A zero side follows the other in proportion; with both zero, 100 pixels make a unit.
    Vec2 mSize{0};
    Vec2 mPivot{0.5f};
    /// Repeats the picture into a strip.
    Vec2 mTiles{1};
    /// Tiles a second by which the picture slides within the strip.
    Vec2 mScroll{0};
    /// Turns to face the camera.
    bool mBillboard = false;
    bool mAdditive = false;

    /// Of all the tiles.
    Vec2 LocalSize() const;

private:
    const Asset<Material>& DefaultMaterial() const override;
    void Draw(DrawList& list) const override;
};
BOOST_DESCRIBE_STRUCT(SpriteRenderer, (Renderer), (mSprite, mSize, mPivot, mTiles, mScroll, mBillboard, mAdditive))

} // namespace engine
