/*
 * Runs the round's clock from a large intro in the middle of the screen to a small dial in the
 * corner. `CountdownStart` resets the layout and fixes the dial's length, and `StartMove` or
 * `CountdownSkip` then takes it to the corner through `MoveToCorner`. `UpdateTime` turns the time
 * left into text and a fraction for the animator. The moves are tied to this component, so a new
 * start can kill them and a skip can complete them together.
 */
#include "game/match/hud/TimerExciterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"

namespace game {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kIntroPosition{0, 40};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kCornerPosition{50, -50};
constexpr float kCornerScale = 0.5f;
constexpr float kMoveSeconds = 0.8f;
constexpr float kMoveDelaySeconds = 0.1f;
// Five screen heights up, so the clock is out of view while its object stays active.
constexpr float kHiddenHeight = 5 * Canvas::kReferenceSize.y;

// A 16:9 screen, at about 1.78, counts as wide; a 4:3 one, at about 1.33, does not.
constexpr float kWideAspect = 1.5f;
constexpr float kSmallScale = 0.28f;
constexpr float kSmallHeight = 225;
constexpr float kLargeHeight = 185;

} // namespace

REGISTER_COMPONENT(TimerExciterController)

void TimerExciterController::CountdownStart(float aStartTime, bool aOverrideStartTime, float aTotalTime)
{
    mAnimator->SetFloat("counterTime", 0);
    mAnimator->SetTrigger("playIntro");
    // A move left over from the last round would otherwise pull the clock away from the centre set
    // below.
    KillTweens(*this);
    if (mMoverRect) {
        mMoverRect->SetPivot(kCenter);
        mMoverRect->SetAnchor(kCenter);
        mMoverRect->SetAnchoredPosition(kIntroPosition);
    }
    mScaleParent->SetLocalScale(Vec3(1));
    // After a first total of 60, a later total of 45 leaves the dial at 60, while an override of
    // 45 replaces it.
    if (aOverrideStartTime)
        mStartTime = aStartTime;
    else if (mStartTime == kNoStartTime)
        mStartTime = aTotalTime;
    Show(true);
}

void TimerExciterController::CountdownSkip()
{
    // Clears an intro that was requested but not yet begun, so it cannot play after the skip.
    mAnimator->ResetTrigger("playIntro");
    mAnimator->SetTrigger("skipIntro");
    MoveToCorner(0);
    // Finishes the zero-length move at once, along with any slower move already under way.
    CompleteTweens(*this);
}

float TimerExciterController::CountdownStop(bool hideTimer)
{
    if (hideTimer)
        Show(false);
    // Not the time left. It is -1 if no countdown has set a length.
    return mStartTime;
}

void TimerExciterController::Show(bool aShow)
{
    Object().SetLocalPosition({0, aShow ? 0 : kHiddenHeight, 0});
}

void TimerExciterController::UpdateTime(float aTime)
{
    if (mText)
        mText->SetText(ToText(aTime, "F0"));
    // With 60 seconds in all and 45 left, this gives 0.25. The check keeps out the unset -1 and a
    // division by zero.
    if (mStartTime > 0)
        mAnimator->SetFloat("counterTime", 1 - aTime / mStartTime);
}

void TimerExciterController::StartMove()
{
    MoveToCorner(kMoveSeconds);
}

void TimerExciterController::MoveToCorner(float seconds)
{
    if (!mMoverRect)
        return;
    // A move of 0.8 seconds waits 0.1 and travels for 0.7, so position, anchor and scale end
    // together. With 0 seconds the delay is 0 too, and the travel time never goes negative.
    const float delay = std::min(seconds, kMoveDelaySeconds);
    TweenAnchoredPosition(*mMoverRect, kCornerPosition, seconds - delay).Ease(Ease::InExpo).Delay(delay).Target(*this);
    // The anchored position is measured from the anchor, so both must move for the clock to land
    // in the top left corner.
    TweenValue(*this, mMoverRect->AnchorMin(), kTopLeft, seconds, [this](Vec2 anchor) {
        mMoverRect->SetAnchor(anchor);
    }).Ease(Ease::Linear);
    TweenScale(*mScaleParent, kCornerScale, seconds).Target(*this);
}

void TimerExciterController::ChangeSize(bool makeSmall)
{
    // An unchanged size returns early, so repeated calls do not set the height and the scale
    // again.
    if (mAnimator->GetBool("IsSmallCounter") == makeSmall || Camera::Main()->Aspect() < kWideAspect)
        return;
    // Set even without a mover, so the animator still learns of the change when there is nothing
    // to place.
    mAnimator->SetBool("IsSmallCounter", makeSmall);
    if (!mMoverRect)
        return;
    BF_Logger::LogDebug("MakeTimeSmall - MoverTarget");
    mMoverRect->SetAnchoredY(makeSmall ? kSmallHeight : kLargeHeight);
    mScaleParent->SetLocalScale(Vec3(makeSmall ? kSmallScale : kCornerScale));
}

} // namespace game
