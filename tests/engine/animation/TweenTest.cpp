/*
 * Checks easing functions, curves, single tweens and chains of them on one object that is moved
 * and scaled through real frames. Callbacks append letters to a shared string, so one comparison
 * covers both which of them ran and in what order. Linear easing is used where a position is read
 * midway, and with a Step of 0.025 seconds a 0.1 second move advances by a quarter per step.
 */
#include "engine/animation/ObjectTweens.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class Dial final : public Component {
public:
    Sequence TurnThenMark()
    {
        // The sign flips after the awaited tween has written its last value, so -8 can appear only
        // if the sequence resumed at the end: 0 would mean that it never ran, and 8 that it never
        // woke up.
        co_await TweenField(*this, mValue, 8, 0.1f).Ease(Ease::Linear);
        mValue = -mValue;
    }

    float mValue = 0;
};

class Tweens : public WorldTest {
protected:
    Callback<> Note(const char* text)
    {
        return Unowned([this, text] { notes += text; });
    }
    float X() const { return object->Position().x; }
    Tween MoveTo(float x, float seconds) { return TweenMoveX(*object, x, seconds).Ease(Ease::Linear); }

    Ref<SceneObject> object = world.CreateObject("Thing");
    std::string notes;
};

TEST(Easing, MatchesValuesWorkedOutByHand)
{
    // The progress values are picked so that the formulas come out in round numbers. OutCirc at
    // 0.4, for example, is the root of 1 - 0.6 * 0.6, which is 0.8, and OutBounce at 6/11 is the
    // lowest point between two bounces.
    const struct {
        Ease ease;
        float progress;
        float share;
    } cases[] = {
        {Ease::InSine, 2 / 3.0f, 0.5f},      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutCirc, 0.4f, 0.8f},         {Ease::OutElastic, 0.3f, 0.875f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 6 / 11.0f, 0.75f}, {Ease::Step, 0.99f, 0},           {Ease::InOutBounce, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Eased(c.ease, c.progress), c.share, 1e-5) << NameOf(c.ease);
}

TEST(Curves, FollowTheirTangentsAndLevelOffOutside)
{
    // The fourth number of a key is the slope on leaving it. At time 1 that slope of 2 adds 0.5 to
    // the halfway value of 0.5, giving 1. Keys without slopes are flat, so 2.25 gives 1 + 4 *
    // 0.15625 = 1.625.
    const auto curve = FromValue<Curve>(Value::ParseYaml("[[0, 0, 0, 2], [2, 1], [3, 5]]", "curve"));
    const std::pair<float, float> cases[] = {{-1, 0}, {1, 1}, {2, 1}, {2.25f, 1.625f}, {9, 5}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_THROW(FromValue<Curve>(Value::ParseYaml("[[1, 0], [0, 1]]", "curve")), DataError);
}

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndFinishInCreationOrder)
{
    MoveTo(10, 0.1f).Delay(0.1f).OnComplete(Note("a"));
    TweenScale(*object, 3, 0.2f).OnComplete(Note("b"));
    Step(3);
    // The object is moved while the delay still runs. Halfway through its own 0.1 seconds the
    // tween is at 8, midway between 6 and 10, so the start was read after the delay and not at
    // creation.
    object->SetPosition({6, 0, 0});
    Step(3);
    EXPECT_NEAR(X(), 8, 1e-4);
    Step(2);
    EXPECT_EQ(X(), 10);
    // Both tweens end at 0.2 seconds, in the same frame, and the one created first reports first.
    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(Tweens, YoyoCountsEachWayAndFromPlaysBackToThePresentValue)
{
    MoveTo(4, 0.1f).Loops(2, TweenLoop::Yoyo).OnLoop(Note("l")).OnComplete(Note("c"));
    TweenScale(*object, 0, 0.2f).From();
    // From() applies its value at once, before a frame has passed, and then plays back to the
    // scale of 1 found at creation.
    EXPECT_EQ(object->LocalScale().x, 0);
    Step(5);
    // At 0.125 seconds the second pass is a quarter done, on its way back from 4, so x is 3. The
    // loop callback also runs for the last pass, ahead of the completion, hence "llc".
    EXPECT_NEAR(X(), 3, 1e-4);
    Step(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->LocalScale().x, 1);
    EXPECT_EQ(notes, "llc");
}

TEST_F(Tweens, CompletingRunsTheCallbacksAndKillingOrDyingDoesNot)
{
    MoveTo(1, 5).OnComplete(Note("killed"));
    KillTweens(object);
    TweenChain(*object).Append(MoveTo(2, 5)).AppendCallback(Note("a")).Append(MoveTo(3, 5)).OnComplete(Note("b"));
    TweenScale(*object, 2, 1).Loops(Tween::kForever, TweenLoop::Yoyo);
    Step();
    // Completing jumps through the rest of the chain, including the callback in its middle. The
    // endless yoyo has no last pass to jump to and settles on the scale it started from.
    CompleteTweens(object);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(object->LocalScale().x, 1);
    EXPECT_FALSE(IsTweening(object));

    const Tween orphan = MoveTo(9, 0.1f).OnComplete(Note("dead"));
    Destroy(object);
    RunFor(1);
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_EQ(notes, "ab");
}

TEST_F(Tweens, ALoopingChainReplaysItsTimelineFromTheStart)
{
    // One pass runs from 0 to 0.3 seconds: the first move and the joined scale start together at
    // 0, the interval lasts until 0.2 and the second move fills the rest. The inserted callback
    // falls into the interval and does not lengthen the chain.
    TweenChain chain(*object);
    chain.AppendCallback(Note("s")).Append(MoveTo(4, 0.1f)).Join(TweenScale(*object, 2, 0.05f)).AppendInterval(0.1f);
    chain.Append(MoveTo(8, 0.1f)).InsertCallback(0.15f, Note("m")).Loops(2);
    EXPECT_FLOAT_EQ(chain.Length(), 0.3f);
    Step(10);
    // At 0.25 seconds the second move is half done, between 4 and 8. Three steps later the second
    // pass is 0.025 seconds old, so x has gone back to 0 and climbed to 1, and the scale has
    // restarted from 1 as well.
    EXPECT_NEAR(X(), 6, 1e-4);
    Step(3);
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_NEAR(object->LocalScale().x, 1.75f, 1e-4);
    Step(11);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(notes, "smsm");
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(Tweens, AChainMayCompleteOrKillItselfFromInside)
{
    const auto run = [this](void (*end)(const Tracked*)) {
        TweenChain(*object)
            .AppendCallback(object.Get(), [this, end] { end(object); })
            .Append(MoveTo(X() + 5, 1))
            .AppendCallback(Note("a"))
            .OnComplete(Note("b"));
        Step(2);
    };
    run(&CompleteTweens);
    run(&KillTweens);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsAndASequenceCanAwaitOne)
{
    const Ref<Dial> dial = object->AddComponent<Dial>();
    Time::SetScale(0);
    dial->StartSequence(dial->TurnThenMark());
    MoveTo(1, 0.1f).Unscaled();
    Step(8);
    // With time stopped, the unscaled move finishes while the sequence's tween has not advanced at
    // all.
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(dial->mValue, 0);
    Time::SetScale(1);
    Step(5);
    EXPECT_EQ(dial->mValue, -8);
}

TEST_F(Tweens, ShakesAndPunchesSwingFullyAndEndWhereTheyBegan)
{
    object->SetPosition({1, 2, 3});
    TweenShakePosition(*object, 0.5f, {.strength = {0, 2, 0}, .randomness = 0});
    TweenPunchScale(*object, Vec3(0.5f), 0.5f);
    Step(4);
    // With no randomness the shake reaches its full strength of 2 at the first swing, on the one
    // axis that has any. The punch swings by 0.5 and then by 0.4 the other way, which is where 1.5
    // and 0.6 come from.
    EXPECT_NEAR(std::abs(object->Position().y - 2), 2, 1e-3);
    EXPECT_EQ(X(), 1);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 1e-3);
    Step(4);
    EXPECT_NEAR(object->LocalScale().x, 0.6f, 1e-3);
    RunFor(0.5);
    EXPECT_EQ(object->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

} // namespace
} // namespace engine
