/*
 * Moves a panel by tweening its anchored position between 0 and a distance beyond the canvas edge.
 * The public slides choose a side and a duration and go through `SlideOn` or `SlideOff`, which
 * first put the panel at its starting point. Slides on report through `OnMenuSlideComplete`;
 * slides off do not, and use the callback or node they were given, if they take one.
 */
#include "game/ui/menus/MenuPanelAnimationController.h"

#include "engine/device/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/BF_AnimationCurves.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kQuickSlideSeconds = 0.45f;
constexpr float kWideAspect = 1.8f;
constexpr float kUsualAspect = 1.7777f;

} // namespace

REGISTER_COMPONENT(MenuPanelAnimationController)

void MenuPanelAnimationController::OnCreate()
{
    // An aspect of 2.0 turns an offset of 1200 into about 1350. The threshold lies a little above
    // the usual aspect, so a 16:9 display keeps the offset as it is.
    if (const float aspect = Display::Get().Aspect(); aspect > kWideAspect)
        animationOffset *= aspect / kUsualAspect;
    if (slideOffMask)
        slideOffMask->SetEnabled(false);
}

float MenuPanelAnimationController::OffScreen() const
{
    // The offset alone would leave the edge of a full-width panel in view.
    const Canvas* canvas = Canvas::RootOf(Object());
    // With an offset of 1350 and a canvas 1600 wide, the panel moves 1600. Without a canvas the
    // offset stands alone.
    return std::max(animationOffset, canvas ? canvas->GetRect().Width() : 0);
}

void MenuPanelAnimationController::SlideOnRight()
{
    SlideOn(OffScreen(), kSlideSeconds);
}

void MenuPanelAnimationController::SlideOnLeft()
{
    SlideOn(-OffScreen(), kSlideSeconds);
}

// Enters from the left, the side `SlideOffTop` leaves by, so the two reverse each other.
void MenuPanelAnimationController::SlideOnBottom()
{
    SlideOn(-OffScreen(), kQuickSlideSeconds);
}

void MenuPanelAnimationController::SlideOffLeft(Callback<SceneObject*> OnOffComplete)
{
    SlideOff(-OffScreen(), kSlideSeconds).OnComplete(this, [this, OnOffComplete] { OnOffComplete(&Object()); });
}

void MenuPanelAnimationController::SlideOffRight(Callback<SceneObject*> OnOffComplete)
{
    SlideOff(OffScreen(), kSlideSeconds).OnComplete(this, [this, OnOffComplete] { OnOffComplete(&Object()); });
}

void MenuPanelAnimationController::SlideOffLeft(const NavigationNode& OnOffComplete)
{
    // The node is captured by copy, because the caller's reference may no longer be valid when the
    // slide ends.
    SlideOff(-OffScreen(), kSlideSeconds).OnComplete(this, [OnOffComplete] {
        NavigationManager::LoadNavigationNode(OnOffComplete, true);
    });
}

void MenuPanelAnimationController::SlideOffTop()
{
    SlideOff(-OffScreen(), kQuickSlideSeconds);
}

// Bypasses `SlideOff`, so neither the mask nor the extra scroll view is touched.
void MenuPanelAnimationController::SlideOffBottom()
{
    TweenAnchoredY(PlaceAt(0), verticalAnimationOffset, kSlideSeconds);
}

void MenuPanelAnimationController::SetNoOffset()
{
    PlaceAt(0);
    SlideAnimationComplete();
}

void MenuPanelAnimationController::SetHorizontalOffset()
{
    PlaceAt(OffScreen());
    SlideAnimationComplete();
}

// Also resets y to 0, which undoes the vertical shift that `SlideOffBottom` leaves behind.
RectTransform& MenuPanelAnimationController::PlaceAt(float x)
{
    RectTransform& rect = RectTransform::Of(Object());
    rect.SetAnchoredPosition({x, 0});
    return rect;
}

void MenuPanelAnimationController::SlideOn(float fromX, float seconds)
{
    TweenAnchoredX(PlaceAt(fromX), 0, seconds)
        .Ease(BF_AnimationCurves::slideOut)
        .OnComplete(this, &MenuPanelAnimationController::SlideAnimationComplete);
}

Tween MenuPanelAnimationController::SlideOff(float toX, float seconds)
{
    if (slideOffMask)
        slideOffMask->SetEnabled(true);
    if (extraSlideRect)
        TweenScroll(*extraSlideRect, {0, 0}, kQuickSlideSeconds);
    // The slide starts from 0 wherever the panel was before. The tween is returned so that the
    // caller can attach its own completion.
    return TweenAnchoredX(PlaceAt(0), toX, seconds).Ease(BF_AnimationCurves::slideOut);
}

} // namespace game
