/*
 * Draws a sprite as a strip of tiles, either in its object's plane or facing the camera. Draw
 * works out the world vectors that span one tile and the strip's lower left corner, then adds one
 * quad for each pairing of a row piece with a column piece. CutIntoTiles makes those pieces from
 * the clock, so scrolling needs no stored state.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

/// A stretch of a strip that shows one copy of the picture, in tiles.
struct Piece {
    float start;
    float length;
    float uv;
};

// Cuts wherever a copy of the picture ends, so that no piece's texture coordinates pass 1. With 2
// tiles and a speed of 0.25, after one second uv starts at 0.75 and the pieces are 0.25, 1 and
// 0.75 long.
std::vector<Piece> CutIntoTiles(float tiles, float speed)
{
    std::vector<Piece> pieces;
    float uv = float(std::fmod(-Time::Now() * speed, 1.0));
    // The remainder is negative for a positive speed; this brings -0.25 to 0.75.
    uv -= std::floor(uv);
    for (float start = 0; start < tiles; start += 1 - std::exchange(uv, 0.0f))
        pieces.push_back({start, std::min(1 - uv, tiles - start), uv});
    return pieces;
}

} // namespace

REGISTER_COMPONENT(SpriteRenderer)

Vec2 SpriteRenderer::LocalSize() const
{
    const Vec2 natural = mSprite ? mSprite->size / kPixelsPerUnit : Vec2(1);
    if (mSize.x != 0 && mSize.y != 0)
        return mSize * mTiles;
    // A 200 by 100 picture is naturally 2 by 1 units, so a size of (4, 0) scales it by 2 to 4 by
    // 2.
    const float scale = mSize.x != 0 ? mSize.x / natural.x : mSize.y != 0 ? mSize.y / natural.y : 1;
    return natural * scale * mTiles;
}

const Asset<Material>& SpriteRenderer::DefaultMaterial() const
{
    static const Asset<Material> material = [] {
        // A copy, since setting the fog on the shared default effect would change its other users
        // too.
        auto fogged = std::make_shared<Material>(*Material::DefaultEffect());
        fogged->fog = 1;
        return fogged;
    }();
    return material;
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (!mSprite || mColor.a <= 0)
        return;
    const Mat4& matrix = Object().WorldMatrix();
    const Vec2 tile = LocalSize() / mTiles;
    Vec3 right = Vec3(matrix[0]) * tile.x;
    Vec3 up = Vec3(matrix[1]) * tile.y;
    if (mBillboard) {
        // Facing the camera keeps the object's scale but drops its rotation and any mirroring.
        const Vec3 scale = glm::abs(Object().WorldScale());
        right = list.GetView().rotation * kRight * (scale.x * tile.x);
        up = list.GetView().rotation * kUp * (scale.y * tile.y);
    }
    // The pivot is a fraction of the whole strip while right and up span one tile, hence the tile
    // counts: 3 tiles with a pivot of 0.5 start 1.5 tiles to the left.
    const Vec3 corner = Object().Position() - right * (mPivot.x * mTiles.x) - up * (mPivot.y * mTiles.y);

    list.BeginFlat(mSprite->texture.get(), Object().Position(), mAdditive);
    for (const Piece& row : CutIntoTiles(mTiles.y, mScroll.y)) {
        for (const Piece& column : CutIntoTiles(mTiles.x, mScroll.x)) {
            const Vec2 half = Vec2(column.length, row.length) / 2.0f;
            list.AddQuad(corner + right * (column.start + half.x) + up * (row.start + half.y), right * half.x,
                         up * half.y, Color::White(), {{column.uv, row.uv}, half * 2.0f});
        }
    }
}

} // namespace engine
