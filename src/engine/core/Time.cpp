/*
 * Turns clock readings into the numbers of one frame, all kept in sState. BeginFrame comes first,
 * then NextFixedStep is called until it returns false, which also puts the frame's own delta back.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

std::atomic<const Clock*> gClock = nullptr;

} // namespace

Time::State Time::sState;

const Clock& Time::Source()
{
    static const SystemClock system;
    const Clock* clock = gClock;
    return clock ? *clock : system;
}

void Time::Reset(const Clock* clock)
{
    gClock = clock;
    sState = {};
    sState.unscaledNow = Real();
}

void Time::BeginFrame()
{
    const double real = Real();
    sState.unscaledDelta = float(real - sState.unscaledNow);
    sState.unscaledNow = real;
    sState.frameDelta = std::min(sState.unscaledDelta, kLongestFrame) * sState.scale;
    sState.delta = sState.frameDelta;
    sState.now += sState.frameDelta;
    ++sState.frame;
}

bool Time::NextFixedStep()
{
    // Multiplying the step count keeps rounding from adding up. With 3 steps done and now at 0.07,
    // 4 * 0.02 is 0.08, so none is due.
    const bool due = double(sState.fixedSteps + 1) * kFixedStep <= sState.now;
    sState.fixedSteps += due ? 1 : 0;
    sState.delta = due ? kFixedStep : sState.frameDelta;
    return due;
}

} // namespace engine
