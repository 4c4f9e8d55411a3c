/*
 * Ends a task. `Finish` sets `done` before it resumes the waiters that still exist, and `Rethrow`
 * marks the outcome as observed, so the destructor reports just an error that nobody asked for.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace engine::detail {

TaskProgress::~TaskProgress()
{
    if (!observed)
        Guarded("a task", [this] { Rethrow(); });
}

void TaskProgress::Finish()
{
    done = true;
    for (const std::weak_ptr<Routine>& waiter : std::exchange(waiters, {})) {
        if (const std::shared_ptr<Routine> routine = waiter.lock())
            routine->Resume();
    }
}

void TaskProgress::Rethrow()
{
    observed = true;
    if (error)
        std::rethrow_exception(error);
}

} // namespace engine::detail
