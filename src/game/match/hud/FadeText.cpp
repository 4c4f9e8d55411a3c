/*
 * Sets a text off from a canvas position, lifts it while it fades, then switches its object off
 * until the next use. `Init` fixes the seat's colour first, and both ways of showing end in
 * `Show`, which sets the look and the place afresh.
 */
#include "game/match/hud/FadeText.h"

#include "engine/render/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

constexpr float kAlpha = 0.85f;
constexpr float kFontSize = 37.5f;
constexpr float kStartLift = 50;
constexpr float kRise = 100;
constexpr float kSeconds = 1;
constexpr float kFadeDelaySeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(FadeText)

void FadeText::Init(int aPlayerNumber)
{
    // Seats count from 1 and the colours from 0, so seat 1 takes colour 0.
    mPlayerColorIndex = aPlayerNumber - 1;
    Object().SetActive(false);
}

void FadeText::Show(std::string aText, Vec2 aAnchorStartPosition, std::optional<Color> aOverrideColor, float aFontSize)
{
    // Completing the old fade runs its callback, which switches the object off, so this must come
    // before the object is switched on.
    CompleteTweens(*this);
    Object().SetActive(true);
    mText->SetText(std::move(aText));
    mText->SetColor(aOverrideColor ? *aOverrideColor : AppColors::mPlayerColors.at(mPlayerColorIndex));
    mText->SetAlpha(kAlpha);
    mText->SetFontSize(aFontSize == 0 ? kFontSize : aFontSize);

    // With the limit at 200, a hit at y 320 starts at 250 and rises to 350, while one at -30
    // starts at 20.
    const float height = std::min(aAnchorStartPosition.y, float(ScrnTop)) + kStartLift;
    mMoveTransform->SetAnchoredPosition({aAnchorStartPosition.x, height});
    TweenAnchoredY(*mMoveTransform, height + kRise, kSeconds).Target(*this);
    // The fade ends at 1.2 seconds, after the rise has ended at 1, so the object is not switched
    // off in mid-flight.
    TweenFade(*mText, 0, kSeconds).Delay(kFadeDelaySeconds).Target(*this).OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

void FadeText::ShowMultiColor(const std::string& aText, const std::string& bText, Vec2 aAnchorStartPosition,
                              Color aColor, Color bColor, float aFontSize)
{
    const Rgba8 second = Rgba8::From(bColor);
    // The first part takes its colour from the override. The tag stays open and so colours the
    // rest, as in "<color=#FF0000>" for pure red.
    Show(fmt::format("{}<color=#{:02X}{:02X}{:02X}>{}", aText, second.r, second.g, second.b, bText),
         aAnchorStartPosition, aColor, aFontSize);
}

} // namespace game
