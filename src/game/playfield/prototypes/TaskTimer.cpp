/*
 * Wraps delayed and per-frame callbacks in coroutines that the given component runs.
 */
#include "game/playfield/prototypes/TaskTimer.h"

namespace game {

void TaskTimer::Schedule(Component& behaviour, float delay, Task task)
{
    behaviour.StartSequence(After(delay, std::move(task)));
}

void TaskTimer::Schedule(Component& behaviour, float duration, TaskArg task, Task finalTask)
{
    behaviour.StartSequence(During(duration, std::move(task), std::move(finalTask)));
}

// The parameters are taken by value because the coroutine outlives the call that made it.
Sequence TaskTimer::After(float delay, Task task)
{
    co_await Seconds(delay);
    task();
}

Sequence TaskTimer::During(float duration, TaskArg task, Task finalTask)
{
    // Even a duration of 0 calls the task once before the final one.
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
        task(elapsed);
        co_await NextFrame();
    }
    finalTask();
}

} // namespace game
