/*
 * Slides a UI object between a place beside its anchored edge and x = 0, while a backdrop fades
 * over the same half second.
 */
#include "game/ui/widgets/SidePanel.h"

#include "engine/ui/UiTweens.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(SidePanel)

void SidePanel::SlideIn()
{
    RectTransform& rect = RectTransform::Of(Object());
    KillTweens(Object());
    Object().SetActive(true);
    rect.SetAnchoredX(AwayX());
    TweenAnchoredX(rect, 0, kSlideSeconds);
    FadeBackdrop(1);
}

void SidePanel::SlideOut()
{
    KillTweens(Object());
    TweenAnchoredX(RectTransform::Of(Object()), AwayX(), kSlideSeconds).OnComplete(this, [this] {
        // Waits for the end of the slide, so IsShowing() stays true until then.
        Object().SetActive(false);
    });
    FadeBackdrop(0);
}

float SidePanel::AwayX() const
{
    RectTransform& rect = RectTransform::Of(Object());
    // A panel 300 wide waits at -300 when anchored left, else at 300.
    return rect.AnchorMin().x < 0.5f ? -rect.Width() : rect.Width();
}

void SidePanel::FadeBackdrop(float alpha)
{
    if (!mBackdrop)
        return;
    KillTweens(mBackdrop);
    TweenFade(*mBackdrop, alpha, kSlideSeconds);
}

} // namespace game
