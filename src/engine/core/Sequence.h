#pragma once

#include "engine/core/Scheduler.h"

#include <exception>

namespace engine {

/// Refers to a started sequence. Awaiting it waits until that sequence is over.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Routine> routine) : mRoutine(std::move(routine)) {}

    bool IsRunning() const;
    /// Does nothing when the sequence is over or was never started.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<Routine> mRoutine;
};

/// A coroutine that spans frames. It does nothing until a component starts it or another sequence awaits it.
/// Write it as a member function that takes its arguments by value: it outlives its caller's frame.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToParent final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();

        Routine* routine = nullptr;
        /// The awaiting sequence, once this one has waited at least once.
        std::coroutine_handle<> parent;
        bool nested = false;
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
    ~Sequence();

    /// Runs it up to its first wait. `Component::StartSequence` is the usual way.
    SequenceHandle Start(Tracked* owner) &&;

    bool await_ready() const { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const;

private:
    explicit Sequence(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

} // namespace engine
