/*
 * Runs sequences on the scheduler's routines. `Start` hands the coroutine to a `Routine` and runs
 * it to its first wait; a sequence awaited by another shares that one's `Routine` and gives
 * control back to it at its end. An exception in a nested sequence is stored and thrown again
 * where it was awaited.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Log.h"

namespace engine {

bool SequenceHandle::IsRunning() const
{
    const std::shared_ptr<Routine> routine = mRoutine.lock();
    return routine && !routine->IsOver();
}

void SequenceHandle::Stop()
{
    if (const std::shared_ptr<Routine> routine = mRoutine.lock())
        routine->Stop();
}

Wait SequenceHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

std::coroutine_handle<> Sequence::ReturnToParent::await_suspend(Handle finished) const noexcept
{
    const std::coroutine_handle<> parent = finished.promise().parent;
    return parent ? parent : std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception()
{
    if (nested)
        error = std::current_exception();
    else
        Guarded("a sequence", [] { throw; });
}

Sequence::~Sequence()
{
    if (mHandle)
        mHandle.destroy();
}

SequenceHandle Sequence::Start(Tracked* owner) &&
{
    const std::shared_ptr<Routine> routine = Scheduler::Current().Adopt(mHandle, owner);
    // Emptying `mHandle` keeps the destructor from destroying the started coroutine. `routine`
    // must be set before `Resume`, as the first wait parks through it.
    std::exchange(mHandle, nullptr).promise().routine = routine.get();
    routine->Resume();
    return SequenceHandle(routine);
}

bool Sequence::await_suspend(Handle parent)
{
    // Resuming the child from here keeps the stack flat in a loop over children that never wait.
    promise_type& promise = mHandle.promise();
    promise.routine = parent.promise().routine;
    promise.nested = true;
    mHandle.resume();
    // Set after the resume: a child that ended without waiting had no parent to jump to, so
    // control came back here and the false below lets the parent go on.
    promise.parent = parent;
    return !mHandle.done();
}

void Sequence::await_resume() const
{
    if (mHandle.promise().error)
        std::rethrow_exception(mHandle.promise().error);
}

} // namespace engine
