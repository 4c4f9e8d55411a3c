/*
 * Builds an image's mesh, either as a box made of colours or from a sprite. `Paint` chooses
 * between them and then cuts the result to the filled part. A box is a series of outlines from the
 * outside inwards, with colours blended between neighbours, so the order of the `BlendTo` calls is
 * the order of the bands.
 */
#include "engine/ui/Image.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/drawing/BoxBuilder.h"

namespace engine {
namespace {

/// Shades lean towards the dusk of the fairground rather than to black.
constexpr Color kShade = Color::FromHex(0x2a1745);
constexpr float kLipShade = 0.3f;
constexpr float kBorderShade = 0.86f;
constexpr float kUsualGradient = 0.1f;
constexpr float kShadowAlpha = 0.4f;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};
constexpr float kSmallestTile = 8;

Color Towards(const Color& color, const Color& other, float share)
{
    // The other colour takes on this one's alpha, so blending shifts the shade and leaves the
    // transparency alone.
    return Lerp(color, other.WithAlpha(color.a), share);
}

void AddShadow(BoxBuilder& box, const RoundedRect& body, float reach, float alpha)
{
    // The shadow falls lower than the body by half its reach. For a reach of 10 at full alpha it
    // is clear 10 units out, 0.12 at 4 units out, and 0.4 from 5 units inside the edge.
    RoundedRect cast = body;
    cast.rect.min.y -= reach / 2;
    box.Begin(cast.Grown(reach), kShade.WithAlpha(0));
    box.BlendTo(cast.Grown(reach * 0.4f), kShade.WithAlpha(alpha * kShadowAlpha * 0.3f));
    box.BlendTo(cast.Grown(-reach / 2), kShade.WithAlpha(alpha * kShadowAlpha));
}

void AddSliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float scale, const Color& color)
{
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // Borders shrink on an axis that is too short for both: two of 20 in a width of 30 are scaled
    // by 0.75 to 15 each, and meet without overlapping. The floor of 1 avoids dividing by zero
    // when there is no border.
    const Vec2 fit = glm::min(Vec2(scale), rect.size / glm::max(low + high, 1.0f));
    const Vec2 places[] = {rect.min, rect.min + low * fit, rect.Max() - high * fit, rect.Max()};
    const Vec2 uvs[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        const Vec2 corner{lines[x].x, lines[y].y};
        return Rect{corner, Vec2(lines[x + 1].x, lines[y + 1].y) - corner};
    };
    for (int i = 0; i < 9; ++i)
        mesh.AddQuad(cell(places, i % 3, i / 3), cell(uvs, i % 3, i / 3), color);
}

void AddTiled(UiMesh& mesh, const Rect& rect, Vec2 tile, const Color& color)
{
    // Tiles start at the top left, and those at the far edges are cut rather than squeezed. With
    // tiles 50 wide in a width of 120, the third shows 20 units, the first 0.4 of the picture.
    for (float top = rect.Max().y; top > rect.min.y; top -= tile.y) {
        for (float left = rect.min.x; left < rect.Max().x; left += tile.x) {
            const Rect whole{{left, top - tile.y}, tile};
            const Rect part = whole.Intersection(rect);
            mesh.AddQuad(part, {(part.min - whole.min) / tile, part.size / tile}, color);
        }
    }
}

} // namespace

REGISTER_COMPONENT(Image)

void Image::SetColor(const Color& color)
{
    // The top colour belonged to the old colour, so a new one replaces it with a plain gradient. A
    // change of alpha alone keeps it.
    if (mTopColor && color.WithAlpha(1) != mColor.WithAlpha(1)) {
        mTopColor.reset();
        mGradient = std::max(mGradient, kUsualGradient);
    }
    mColor = color;
}

void Image::SetSprite(Asset<Sprite> sprite)
{
    mAwaitsSprite = true;
    if (std::exchange(mSprite, sprite) != sprite)
        InvalidateLayout();
}

std::optional<float> Image::NaturalWidth()
{
    if (!mSprite)
        return std::nullopt;
    // With a fixed height the width follows the picture's proportions: a 200x100 sprite held at a
    // height of 50 is 100 wide.
    const std::optional<float> height = GetRect().FixedLength(1);
    return height ? *height * mSprite->size.x / mSprite->size.y : mSprite->size.x * mSpriteScale;
}

std::optional<float> Image::NaturalHeight(float width)
{
    if (!mSprite)
        return std::nullopt;
    // Shrinks with the width but does not grow past the sprite's scaled height: at scale 1, a
    // 200x100 sprite is 50 high in a width of 100, and 100 high in a width of 400.
    return std::min(mSprite->size.y * mSpriteScale, width * mSprite->size.y / mSprite->size.x);
}

// The mesh should arrive empty, since the sprite and fill steps rework everything in it.
void Image::Paint(UiMesh& mesh, float pixelsPerUnit)
{
    const Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty() || mColor.a <= 0 || (mFill != FillMethod::None && mFillAmount <= 0))
        return;
    if (IsBox())
        AddBox(mesh, FilledPart(rect), pixelsPerUnit);
    else if (mSprite)
        AddSprite(mesh, rect, pixelsPerUnit);

    // A straight fill has already shortened a box's rectangle, which keeps its corners round. A
    // sprite is cut afterwards instead, so that its picture is not squeezed.
    if (mFill == FillMethod::None || mFillAmount >= 1)
        return;
    if (mFill == FillMethod::Radial)
        KeepRadialPart(mesh, rect.Center());
    else if (mSprite)
        mesh.AddClipped(std::exchange(mesh, {}), HalfPlane::Around(FilledPart(rect)));
}

Rect Image::FilledPart(Rect rect) const
{
    if (mFill == FillMethod::Horizontal || mFill == FillMethod::Vertical) {
        const int axis = mFill == FillMethod::Horizontal ? 0 : 1;
        // For a width of 200 filled to 0.25, 150 is empty: origin 0 keeps the left 50, and any
        // other origin the right 50.
        const float empty = rect.size[axis] * (1 - Clamp01(mFillAmount));
        rect.size[axis] -= empty;
        rect.min[axis] += mFillOrigin == 0 ? 0 : empty;
    }
    return rect;
}

void Image::AddBox(UiMesh& mesh, Rect rect, float pixelsPerUnit) const
{
    mesh.Use(nullptr);
    // Pressing uses up the lip: a lip of 6 pressed by 4 leaves 2, and the body loses the other 4.
    // A negative lip is not flattened.
    const float flattened = std::clamp(mLip, 0.0f, mPressDepth);
    const float lip = mLip - flattened;
    const RoundedRect body =
        RoundedRect{rect, std::min({mRadius, rect.size.x / 2, rect.size.y / 2})}.Trimmed(flattened);
    // Edges are smoothed by fading over one pixel. Square boxes stay sharp, so that they meet without a seam.
    const float fade = mRadius > 0 ? 0.5f / pixelsPerUnit : 0;
    BoxBuilder box(mesh, (body.radius + mShadow) * pixelsPerUnit);
    if (mShadow > 0)
        AddShadow(box, body, mShadow, mColor.a);

    // Fading the image fades its other colours too.
    const Color fading = Color::White().WithAlpha(mColor.a);
    const Color top = mTopColor ? *mTopColor * fading : Towards(mColor, Color::White(), mGradient);
    const Color lipColor = Towards(mColor, kShade, kLipShade);
    const Color border = mBorderColor ? *mBorderColor * fading : Towards(mColor, kShade, mHollow ? 0 : kBorderShade);
    // The outermost outline has the colour of the band next to it at zero alpha, so the edge fades
    // without another tint.
    box.Begin(body.Grown(fade), (mBorder > 0 ? border : mColor).WithAlpha(0));
    if (mBorder > 0) {
        box.BlendTo(body.Grown(-fade), border);
        // For a border thinner than the fade, the inner `max` stops this outline from stepping
        // back outside the one before.
        box.BlendTo(body.Grown(-std::max(mBorder - fade, fade)), border);
    }
    const RoundedRect inside = body.Grown(-mBorder - fade);
    if (mHollow)
        return box.BlendTo(inside, border.WithAlpha(0));
    // A positive lip is a dark band along the bottom, a negative one along the top. Its inner edge
    // is blended over one pixel: with a lip of 6 and a fade of 0.5, the lip colour ends at 5.5 and
    // the face starts at 6.5.
    if (lip != 0) {
        box.BlendTo(inside, lip > 0 ? lipColor : mColor, lip > 0 ? top : lipColor);
        box.BlendTo(inside.Trimmed(lip - std::copysign(fade, lip)), lipColor);
    }
    box.BlendTo(inside.Trimmed(lip == 0 ? 0 : lip + std::copysign(fade, lip)), mColor, top);
    box.Close();
}

void Image::AddSprite(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) const
{
    mesh.Use(mSprite->texture.get());
    if (mMode == ImageMode::Sliced)
        return AddSliced(mesh, rect, *mSprite, mSpriteScale, mColor);
    // The smallest tile size keeps the loops advancing, even for a sprite scaled to zero.
    if (mMode == ImageMode::Tiled)
        return AddTiled(mesh, rect, glm::max(mSprite->size * mSpriteScale, kSmallestTile), mColor);

    // `whole` is where the full picture would lie, which may reach beyond the rectangle. A 200x100
    // sprite covering 100x100 lies from -50 to 150, and its middle half is shown.
    Rect whole = rect;
    if (mMode != ImageMode::Stretch) {
        const Vec2 ratio = rect.size / mSprite->size;
        whole.size =
            mSprite->size * (mMode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
        whole.min = rect.Center() - whole.size * 0.5f;
    }
    const Rect shown = whole.Intersection(rect);
    if (mRadius > 0) {
        const RoundedRect shape{shown, std::min({mRadius, shown.size.x / 2, shown.size.y / 2})};
        BoxBuilder box(mesh, shape.radius * pixelsPerUnit);
        box.Begin(shape, mColor.WithAlpha(0));
        box.BlendTo(shape.Grown(-1 / pixelsPerUnit), mColor);
        box.Close();
    } else {
        mesh.AddQuad(shown, kWholePicture, mColor);
    }
    // Texture coordinates come from each vertex's place in the full picture, which serves rounded
    // shapes and cropped quads alike. The example above gets 0.25 to 0.75 across.
    for (UiVertex& vertex : mesh.vertices)
        vertex.uv = (vertex.position - whole.min) / whole.size;
}

void Image::KeepRadialPart(UiMesh& mesh, Vec2 center) const
{
    const UiMesh whole = std::exchange(mesh, {});
    const float way = mFillClockwise ? 1 : -1;
    // The direction in which the fill is moving after that many turns, starting at the top for
    // origin 0 and otherwise at the bottom.
    const auto ahead = [&](float turns) {
        const float angle = 2 * kPi * (turns * way + (mFillOrigin == 0 ? 0 : 0.5f));
        return Vec2(std::cos(angle), -std::sin(angle)) * way;
    };
    // Two half planes cut a wedge of at most half a turn.
    for (float from = 0; from < mFillAmount; from += 0.5f) {
        // Keeps what lies ahead of the wedge's start and behind its end. A fill of 0.75 is made of
        // the wedges 0 to 0.5 and 0.5 to 0.75.
        const HalfPlane sides[] = {{center, ahead(from)}, {center, -ahead(std::min(from + 0.5f, mFillAmount))}};
        mesh.AddClipped(whole, sides);
    }
}

} // namespace engine
