#pragma once

#include "engine/core/Scheduler.h"

#include <exception>
#include <optional>

namespace engine {

template <class T>
class Task;

namespace detail {

struct TaskProgress {
    /// Logs a failure that nobody awaited.
    ~TaskProgress();

    void Finish();
    void Rethrow();

    std::vector<std::weak_ptr<Routine>> waiters;
    std::exception_ptr error;
    bool done = false;
    bool observed = false;
};

template <class T>
struct TaskState : TaskProgress {
    std::optional<T> result;
};

template <>
struct TaskState<void> : TaskProgress {};

template <class T>
struct TaskReturn {
    void return_value(T result) { state->result = std::move(result); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() const {}
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

} // namespace detail

/// A coroutine for asynchronous service calls. It runs as soon as it is called, whether or not the result is kept, and
/// nothing stops it: it checks its `Ref`s (a `Ref` to `this` too) after each wait. Tasks and sequences can await it.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        Task get_return_object()
        {
            routine = Scheduler::Current().Adopt(std::coroutine_handle<promise_type>::from_promise(*this), nullptr);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() noexcept
        {
            routine->Forget();
            this->state->Finish();
            return {};
        }
        void unhandled_exception() { this->state->error = std::current_exception(); }

        std::shared_ptr<Routine> routine;
    };

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : mState(std::move(state)) {}

    bool IsDone() const { return mState->done; }

    /// The result of a finished task; throws what the task threw.
    T Result() const
    {
        mState->Rethrow();
        if constexpr (!std::is_void_v<T>)
            return mState->result.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().routine->Park(Wait(Wait::Kind::Signal), waiter);
        mState->waiters.push_back(waiter.promise().routine->weak_from_this());
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> mState;
};

/// The finishing end of a task that a callback completes. Copies share one task; only the first result counts.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(mState); }

    /// Resumes the waiters before it returns.
    template <class... Result>
    void Complete(Result&&... result) const
    {
        const auto state = mState;
        if (state->done)
            return;
        if constexpr (!std::is_void_v<T>)
            state->result.emplace(std::forward<Result>(result)...);
        state->Finish();
    }

private:
    std::shared_ptr<detail::TaskState<T>> mState = std::make_shared<detail::TaskState<T>>();
};

} // namespace engine
