#pragma once

#include "engine/core/Callback.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine {

class Routine;

/// What a sequence or a task waits for. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { Frame, FrameEnd, FixedStep, GameTime, RealTime, Condition, Signal };

    explicit Wait(Kind kind, double until = 0) : kind(kind), until(until) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        waiter.promise().routine->Park(std::move(*this), waiter);
    }
    void await_resume() const {}

    Kind kind;
    double until;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
Wait NextFixedStep();
/// Game time. Even 0 waits for the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tested at once and then every frame. Capture by reference: the waiting coroutine keeps its locals alive.
Wait Until(std::function<bool()> condition);

/// One running coroutine, with the sequences nested in it.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    Routine(std::coroutine_handle<> root, Tracked* owner) : mRoot(root), mWaiter(root), mOwner(owner) {}

    void Park(Wait wait, std::coroutine_handle<> waiter);
    void Resume();
    /// Ends it now or, when it is the one running, at its next wait.
    void Stop();
    /// For a coroutine that frees its own frame.
    void Forget();
    bool IsOver() const { return mStopped || !mRoot; }

private:
    friend class Scheduler;

    bool IsDue(Wait::Kind moment) const;

    std::coroutine_handle<> mRoot;
    std::coroutine_handle<> mWaiter;
    Ref<Tracked> mOwner;
    Wait mWait{Wait::Kind::Signal};
    std::int64_t mParkedInFrame = 0;
    bool mRunning = false;
    bool mStopped = false;
};

/// Holds the waiting sequences, tasks and delayed calls. The world runs it at its places in the frame.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    static Scheduler& Current();
    void MakeCurrent();

    std::shared_ptr<Routine> Adopt(std::coroutine_handle<> root, Tracked* owner);
    void StopAll(const Tracked* owner);

    /// In game time.
    void CallAfter(double seconds, Callback<> call);
    void CancelCall(const Callback<>& call);
    void CancelCalls(const Tracked* owner);
    bool IsCallPending(const Callback<>& call) const;

    /// Resumes those that are due at this moment: `Frame`, `FixedStep` or `FrameEnd`.
    void Resume(Wait::Kind moment);
    void RunDueCalls();
    /// Frees every coroutine without running it further.
    void Clear();

private:
    struct DelayedCall {
        Callback<> call;
        double due;
    };

    std::vector<std::shared_ptr<Routine>> mRoutines;
    std::vector<DelayedCall> mCalls;
};

} // namespace engine
