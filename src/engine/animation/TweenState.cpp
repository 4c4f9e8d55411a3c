/*
 * Turns a time into a loop number and a progress within that loop, and shows the eased result
 * through the subclass. Playing forwards ends each passed loop in turn with its callbacks;
 * rewinding sets the loop directly and calls none. Time includes the delay, and the loop count is
 * kept between calls.
 */
#include "engine/animation/TweenState.h"

namespace engine {
namespace {

/// Keeps a tween of exactly N frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;

} // namespace

double TweenState::TotalSeconds() const
{
    return delay + double(seconds) * std::max(loops, 1);
}

void TweenState::PlayTo(double time)
{
    mTime = time;
    if (!IsRunning() || time + kTimeSlack < delay)
        return;
    mBegun = true;

    // Any callback may kill or complete this very tween.
    for (const int reached = LoopAt(time); mLoop < reached;) {
        // Every loop passed is shown at its end: with loops of 1 s, a step from 0.5 to 2.3 ends
        // loops 0 and 1, then shows 0.3 of loop 2.
        ShowProgress(1);
        if (!IsRunning())
            return;
        const bool last = mLoop + 1 == loops;
        if (last) {
            // Set before the callbacks, so they already see the tween as over.
            mFinished = true;
            Call(Tween::Moment::Update);
            Call(Tween::Moment::Loop);
            Call(Tween::Moment::Complete);
            return;
        }
        ++mLoop;
        Call(Tween::Moment::Loop);
        if (!IsRunning())
            return;
        if (loopKind == TweenLoop::Restart)
            Undo();
    }
    ShowTime(time);
    if (IsRunning())
        Call(Tween::Moment::Update);
}

void TweenState::RewindTo(double time)
{
    if (!mBegun || !IsAlive() || time >= TotalSeconds())
        return;
    mFinished = false;
    mBegun = time >= delay;
    mLoop = mBegun ? std::min(LoopAt(time), loops - 1) : 0;
    if (mBegun)
        ShowTime(time);
    else
        Undo();
}

void TweenState::Complete()
{
    // An endless yoyo needs an even count to end where it began: in loop 2 the count becomes 4,
    // and in loop 3 also 4.
    if (loops == Tween::kForever)
        loops = mLoop + (loopKind == TweenLoop::Yoyo && mLoop % 2 == 0 ? 2 : 1);
    PlayTo(TotalSeconds());
}

int TweenState::LoopAt(double time) const
{
    // Without a length all loops are over at once, but an endless tween ends just one per call, or
    // `PlayTo` would not return.
    if (seconds <= 0)
        return loops == Tween::kForever ? mLoop + 1 : loops;
    return int(std::min((time + kTimeSlack - delay) / seconds, double(std::numeric_limits<int>::max())));
}

void TweenState::ShowTime(double time)
{
    ShowProgress(seconds > 0 ? Clamp01(float((time - delay) / seconds - mLoop)) : 1);
}

void TweenState::ShowProgress(float progress)
{
    if (loopKind == TweenLoop::Yoyo && mLoop % 2 == 1)
        progress = 1 - progress;
    Show(curve.IsEmpty() ? Eased(ease, progress, overshoot) : curve.Evaluate(progress));
}

void TweenState::Call(Tween::Moment moment) const
{
    callbacks[std::size_t(moment)]();
}

} // namespace engine
