/*
 * Runs callbacks after a number of seconds without pointer input. A sequence counts the seconds
 * while events are pending, and OnUpdate holds the count at 0 as long as a pointer is down. Adding
 * an event also restarts the count, and starts the sequence if it is not running.
 */
#include "game/app/NoInputTimerManager.h"

#include "engine/device/Input.h"

namespace game {

REGISTER_COMPONENT(NoInputTimerManager)

void NoInputTimerManager::AddEvent(std::shared_ptr<NoInputTimerEvent> aEvent)
{
    mTimerEvents.push_back(std::move(aEvent));
    // The counter looks at the front alone, so the order must hold. The stable sort lets events
    // with equal thresholds fire in the order they were added.
    std::ranges::stable_sort(mTimerEvents, {}, &NoInputTimerEvent::mSecondsWithoutInputToFire);
    if (!mTimerCoroutine.IsRunning())
        mTimerCoroutine = StartSequence(CountSeconds());
    mTimer = 0;
}

void NoInputTimerManager::RemoveEvent(const std::shared_ptr<NoInputTimerEvent>& aEvent)
{
    if (const auto found = std::ranges::find(mTimerEvents, aEvent); found != mTimerEvents.end())
        mTimerEvents.erase(found);
    if (mTimerEvents.empty())
        mTimerCoroutine.Stop();
}

void NoInputTimerManager::OnUpdate()
{
    if (Input::Get().IsPointerHeld())
        mTimer = 0;
}

Sequence NoInputTimerManager::CountSeconds()
{
    while (!mTimerEvents.empty()) {
        co_await Seconds(1);
        // A pause keeps the count: paused at 7, it goes on to 8 afterwards.
        if (mPaused)
            continue;
        ++mTimer;
        while (!mTimerEvents.empty() && mTimerEvents.front()->mSecondsWithoutInputToFire <= mTimer) {
            // Off the list first: the action may add or remove events, itself included.
            const Callback<> action = mTimerEvents.front()->mEvent;
            mTimerEvents.erase(mTimerEvents.begin());
            Guarded("an inactivity event", action);
        }
    }
}

} // namespace game
