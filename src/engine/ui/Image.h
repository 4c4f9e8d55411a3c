#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// How a sprite covers the rectangle. `Fit` keeps its aspect inside it, and `Cover` keeps it by cropping.
enum class ImageMode { Fit, Stretch, Cover, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(ImageMode, Fit, Stretch, Cover, Sliced, Tiled)

enum class FillMethod { None, Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

/// A sprite tinted by the colour or, without a sprite, a rounded box. A box takes its lip, border and gradient from its
/// one colour, so `SetColor` restyles all of it.
class Image : public Graphic {
public:
    Asset<Sprite> mSprite;
    ImageMode mMode = ImageMode::Fit;
    /// Units for each of the sprite's pixels, for `Sliced` and `Tiled`.
    float mSpriteScale = 1;

    /// Also rounds off a sprite that is not sliced or tiled. Anything past half the shorter side makes a pill or a
    /// circle.
    float mRadius = 0;
    float mBorder = 0;
    std::optional<Color> mBorderColor;
    /// The height of the darker band at the bottom; a negative one lies at the top, as in a hollow.
    float mLip = 0;
    /// How much lighter the top is, from 0 to 1.
    float mGradient = 0;
    /// The colour at the top, in place of `mGradient`.
    std::optional<Color> mTopColor;
    /// How far the soft shadow reaches.
    float mShadow = 0;
    /// Only the border is drawn, in the image's colour: a ring or a frame.
    bool mHollow = false;

    FillMethod mFill = FillMethod::None;
    float mFillAmount = 1;
    /// 0 is the left, the bottom or twelve o'clock; 1 is the right, the top or six o'clock.
    int mFillOrigin = 0;
    bool mFillClockwise = true;

    /// When unset, a box catches the pointer and a sprite does not.
    std::optional<bool> mCatchesPointer;

    /// Another hue also drops `mTopColor`, which went with the old one.
    void SetColor(const Color& color) override;
    const Asset<Sprite>& GetSprite() const { return mSprite; }
    /// An image whose sprite is set to null shows nothing, rather than a box.
    void SetSprite(Asset<Sprite> sprite);
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = Clamp01(amount); }
    void SetCatchesPointer(bool catches) { mCatchesPointer = catches; }
    /// Flattens the lip by that much, for a button that is held down.
    void SetPressDepth(float depth) { mPressDepth = depth; }

    bool CatchesPointer() const override { return mCatchesPointer.value_or(IsBox()); }
    void Paint(UiMesh& mesh, float pixelsPerUnit) override;
    std::optional<float> NaturalWidth() override;
    std::optional<float> NaturalHeight(float width) override;

private:
    bool IsBox() const { return !mSprite && !mAwaitsSprite; }
    Rect FilledPart(Rect rect) const;
    void AddBox(UiMesh& mesh, Rect rect, float pixelsPerUnit) const;
    void AddSprite(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) const;
    void KeepRadialPart(UiMesh& mesh, Vec2 center) const;

    /// Shows nothing until code gives it a sprite.
    bool mAwaitsSprite = false;
    float mPressDepth = 0;

    BOOST_DESCRIBE_CLASS(Image, (Graphic),
                         (mSprite, mMode, mSpriteScale, mRadius, mBorder, mBorderColor, mLip, mGradient, mTopColor,
                          mShadow, mHollow, mFill, mFillAmount, mFillOrigin, mFillClockwise, mCatchesPointer),
                         (), (mAwaitsSprite))
};

} // namespace engine
