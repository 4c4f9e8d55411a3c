#pragma once

#include "game/Prelude.h"

namespace game {

/// Runs timed tasks as sequences of a component.
class TaskTimer {
public:
    using Task = Callback<>;
    using TaskArg = Callback<float>;

    static void Schedule(Component& behaviour, float delay, Task task);
    /// Calls `task` with the seconds gone by, at once and then every frame.
    static void Schedule(Component& behaviour, float duration, TaskArg task, Task finalTask = {});

private:
    static Sequence After(float delay, Task task);
    static Sequence During(float duration, TaskArg task, Task finalTask);
};

} // namespace game
