/*
 * Runs coroutines and delayed calls at set moments of the frame. A coroutine parks its Routine
 * with a Wait, and Scheduler::Resume later picks out the due ones and continues them. Delayed
 * calls sit in a list of their own, which RunDueCalls works through. Stopping or cancelling leaves
 * the entry in its list, and the end of the next pass erases it.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Keeps a wait of exactly N frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-6;

// Not owned. The scheduler made or chosen last is current, and its destructor clears this.
Scheduler* gCurrent = nullptr;

} // namespace

Wait NextFrame()
{
    return Wait(Wait::Kind::Frame);
}

Wait EndOfFrame()
{
    return Wait(Wait::Kind::FrameEnd);
}

Wait NextFixedStep()
{
    return Wait(Wait::Kind::FixedStep);
}

Wait Seconds(double seconds)
{
    // The deadline is fixed when Seconds is called, not when the result is awaited.
    return Wait(Wait::Kind::GameTime, Time::Now() + seconds - kTimeSlack);
}

Wait RealSeconds(double seconds)
{
    return Wait(Wait::Kind::RealTime, Time::Real() + seconds - kTimeSlack);
}

Wait Until(std::function<bool()> condition)
{
    Wait wait(Wait::Kind::Condition);
    wait.condition = std::move(condition);
    return wait;
}

void Routine::Park(Wait wait, std::coroutine_handle<> waiter)
{
    mWait = std::move(wait);
    mWaiter = waiter;
    // Stops a routine that waits again from being resumed twice in one frame; even Seconds(0)
    // lasts until a later one.
    mParkedInFrame = Time::Frame();
}

void Routine::Resume()
{
    if (IsOver())
        return;
    // The members are still read after the coroutine returns, and it may have dropped the last
    // other owner.
    const std::shared_ptr<Routine> keepAlive = shared_from_this();
    mWait = Wait(Wait::Kind::Signal);
    mRunning = true;
    mWaiter.resume();
    mRunning = false;
    // Carries out a Stop that came while the coroutine ran. The handle is cleared first, so a Stop
    // from a destructor inside the frame finds nothing to destroy again.
    if (mRoot && (mStopped || mRoot.done()))
        std::exchange(mRoot, nullptr).destroy();
}

void Routine::Stop()
{
    mStopped = true;
    // A running coroutine must not be destroyed, so it is only marked here and Resume destroys it
    // once it suspends.
    if (mRoot && !mRunning)
        std::exchange(mRoot, nullptr).destroy();
}

void Routine::Forget()
{
    // Lets go of the handle without destroying the frame.
    mRoot = nullptr;
}

bool Routine::IsDue(Wait::Kind moment) const
{
    if (IsOver() || mRunning)
        return false;
    // Other moments match their own kind alone; the Frame pass also serves the timed waits and
    // conditions.
    if (moment != Wait::Kind::Frame)
        return mWait.kind == moment;
    const bool laterFrame = Time::Frame() > mParkedInFrame;
    switch (mWait.kind) {
    case Wait::Kind::Frame:
        return laterFrame;
    case Wait::Kind::GameTime:
        return laterFrame && Time::Now() >= mWait.until;
    case Wait::Kind::RealTime:
        return laterFrame && Time::UnscaledNow() >= mWait.until;
    case Wait::Kind::Condition:
        return mWait.condition();
    default:
        return false;
    }
}

Scheduler::Scheduler()
{
    MakeCurrent();
}

Scheduler::~Scheduler()
{
    Clear();
    if (gCurrent == this)
        gCurrent = nullptr;
}

Scheduler& Scheduler::Current()
{
    if (!gCurrent)
        throw std::logic_error("a coroutine was started with no world to run it");
    return *gCurrent;
}

void Scheduler::MakeCurrent()
{
    gCurrent = this;
}

std::shared_ptr<Routine> Scheduler::Adopt(std::coroutine_handle<> root, Tracked* owner)
{
    return mRoutines.emplace_back(std::make_shared<Routine>(root, owner));
}

void Scheduler::StopAll(const Tracked* owner)
{
    // Goes by index because destroying a frame runs destructors, which could start routines and
    // move the list.
    for (std::size_t i = 0; i < mRoutines.size(); ++i) {
        if (mRoutines[i]->mOwner == owner)
            mRoutines[i]->Stop();
    }
}

void Scheduler::CallAfter(double seconds, Callback<> call)
{
    mCalls.push_back({std::move(call), Time::Now() + seconds - kTimeSlack});
}

void Scheduler::CancelCall(const Callback<>& call)
{
    for (DelayedCall& delayed : mCalls) {
        // Emptied, not erased, since a delayed call may cancel others while RunDueCalls is going
        // through the list.
        if (delayed.call.Matches(call))
            delayed.call = nullptr;
    }
}

void Scheduler::CancelCalls(const Tracked* owner)
{
    for (DelayedCall& delayed : mCalls) {
        if (delayed.call.Owner() == owner)
            delayed.call = nullptr;
    }
}

bool Scheduler::IsCallPending(const Callback<>& call) const
{
    return std::ranges::any_of(mCalls, [&](const DelayedCall& delayed) { return delayed.call.Matches(call); });
}

void Scheduler::Resume(Wait::Kind moment)
{
    // Those started during this pass have already run up to their first wait.
    const std::size_t count = mRoutines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& routine = *mRoutines[i];
        try {
            if (routine.IsDue(moment))
                routine.Resume();
        } catch (const std::exception& error) {
            Log::Error("a sequence's condition: {}", error.what());
            // A condition that throws ends its own routine, and the pass goes on with the others.
            routine.Stop();
        }
    }
    std::erase_if(mRoutines, [](const auto& routine) { return !routine->mRoot; });
}

void Scheduler::RunDueCalls()
{
    // Calls added during this pass wait for the next one, even with no delay.
    const std::size_t count = mCalls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& delayed = mCalls[i];
        if (delayed.due > Time::Now())
            continue;
        // Taken out before it runs, so the call may schedule itself again. That can move the list,
        // so `delayed` must not be used afterwards.
        const Callback<> call = std::exchange(delayed.call, nullptr);
        Guarded("a delayed call", call);
    }
    std::erase_if(mCalls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::Clear()
{
    mCalls.clear();
    // The list is emptied before the routines stop, so destructors that reach the scheduler do not
    // disturb this loop.
    for (const auto& routine : std::exchange(mRoutines, {}))
        routine->Stop();
}

} // namespace engine
