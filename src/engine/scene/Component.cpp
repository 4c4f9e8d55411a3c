/*
 * Takes a component through its life: `Create` once, `Refresh` whenever a condition for running
 * may have changed, and `Retire` at the end. `mRunning` remembers which of `OnEnable` and
 * `OnDisable` came last, so neither runs twice in a row. Hooks go through `Run`, which keeps a
 * standard exception from reaching the caller.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

const ComponentType* Component::Type() const
{
    return ComponentType::Of(typeid(*this));
}

void Component::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    Refresh();
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
    if (!mObject->IsActiveInHierarchy() || mRetired) {
        Log::Warning("{}: a sequence cannot start on an inactive object", mObject->Path());
        return {};
    }
    mHasSequences = true;
    return std::move(sequence).Start(this);
}

void Component::StopAllSequences()
{
    if (std::exchange(mHasSequences, false))
        Scheduler::Current().StopAll(this);
}

void Component::Create()
{
    if (mCreated || mRetired || !mObject->IsActiveInHierarchy())
        return;
    mCreated = true;
    Run(&Component::OnCreate);
}

void Component::Refresh()
{
    const bool shouldRun = mEnabled && mCreated && !mRetired && mObject->IsActiveInHierarchy();
    // Dying objects are barred only from starting; a running component can still be disabled.
    if (shouldRun == mRunning || (shouldRun && (mDoomed || mObject->IsBeingDestroyed())))
        return;
    // Set before the hook, so that a hook that calls `SetEnabled` compares against the new state.
    mRunning = shouldRun;
    if (mRunning)
        mObject->GetWorld().Enlist(*this);
    Run(mRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire()
{
    if (std::exchange(mRetired, true))
        return;
    // With `mRetired` already set, this can only disable, so `OnDisable` precedes `OnDestroy`.
    Refresh();
    StopAllSequences();
    if (mCreated)
        Run(&Component::OnDestroy);
}

void Component::Run(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        const ComponentType* type = Type();
        Log::Error("{} ({}): {}", mObject->Path(), type ? type->name : "component", error.what());
    }
}

} // namespace engine
