#pragma once

#include "game/ui/exciters/ExciterController.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The round's clock. It appears in the middle of the screen, and its intro sends it to the corner with `StartMove`.
class TimerExciterController final : public ExciterController {
public:
    OptionalRef<Text> mText;
    /// Its "counterTime" runs from 0 to 1 over the round.
    Ref<Animator> mAnimator;
    Ref<SceneObject> mScaleParent;
    OptionalRef<RectTransform> mMoverRect;

    /// The first total time stays the length of the whole dial, unless a start time overrides it.
    void CountdownStart(float aStartTime, bool aOverrideStartTime, float aTotalTime);
    void CountdownSkip();
    /// Gives the length of the whole dial.
    float CountdownStop(bool hideTimer);
    void Show(bool aShow);
    void ExitExciter() { ExciterEnd(); }
    void UpdateTime(float aTime);
    void StartMove();
    /// Does nothing on a narrow screen.
    void ChangeSize(bool makeSmall);

private:
    static constexpr float kNoStartTime = -1;

    void MoveToCorner(float seconds);

    float mStartTime = kNoStartTime;
};
BOOST_DESCRIBE_STRUCT(TimerExciterController, (ExciterController),
                      (mText, mAnimator, mScaleParent, mMoverRect, CountdownSkip, Show, ExitExciter, StartMove,
                       ChangeSize))

} // namespace game
