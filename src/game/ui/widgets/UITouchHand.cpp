/*
 * Puts a hand and a ring into their starting pose, then loops one timeline over both.
 */
#include "game/ui/widgets/UITouchHand.h"

#include "engine/ui/UiTweens.h"

namespace game {

REGISTER_COMPONENT(UITouchHand)

void UITouchHand::PlayTouchHandAnimation(Vec2 localPosition)
{
    mTouchHandSection->SetLocalPosition({localPosition, 0});
    PlayTouchHandAnimation();
}

void UITouchHand::PlayTouchHandAnimation()
{
    constexpr float kBeat = 1.0f / 12;
    constexpr Vec3 kRaised{0, 0, -6};
    constexpr Vec3 kPressed{0, 0, 4};
    SceneObject& hand = *mTouchHand;
    Image& ring = *mTouchHandCircle;

    // Ends the earlier chain before the pose is reset, or two loops would move the same hand.
    CompleteTweens(mTouchHandSection);
    mTouchHandSection->SetActive(true);
    hand.SetLocalRotation(Euler(kRaised));
    hand.SetLocalScale(Vec3(1));
    ring.SetAlpha(0);

    // Times are seconds from the start of a pass, not from the previous tween. The last fade runs
    // from 0.5 to 1.5, so a pass lasts 1.5 seconds. The zero-length scale at 0 shrinks the ring
    // again after the previous pass grew it to 1.5.
    TweenChain(*mTouchHandSection)
        .Insert(0, TweenRotate(hand, kPressed, kBeat))
        .Insert(kBeat, TweenRotate(hand, kRaised, kBeat))
        .Insert(2 * kBeat, TweenRotate(hand, kPressed, kBeat))
        .Insert(5 * kBeat, TweenRotate(hand, kRaised, 0.25f))
        .Insert(0, TweenScale(hand, 0.8f, 0.25f))
        .Insert(kBeat, TweenScale(hand, 1, 0.25f))
        .Insert(2 * kBeat, TweenScale(hand, 0.8f, 0.25f))
        .Insert(0.25f, TweenScale(hand, 1, 0.25f))
        .Insert(0, TweenScale(ring.Object(), 0.5f, 0))
        .Insert(0.125f, TweenFade(ring, 1, 0.1f))
        .Insert(0.25f, TweenScale(ring.Object(), 1.5f, 1))
        .Insert(0.5f, TweenFade(ring, 0, 1))
        .Loops(Tween::kForever);
}

} // namespace game
