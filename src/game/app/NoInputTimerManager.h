#pragma once

#include "game/app/BFManager.h"

namespace game {

struct NoInputTimerEvent {
    int mSecondsWithoutInputToFire = 0;
    Callback<> mEvent;
};

/// Counts the seconds without a touch, and runs each added event once when its threshold is reached.
class NoInputTimerManager final : public BFManager<NoInputTimerManager> {
public:
    /// Restarts the count for every pending event. Keep the pointer to remove the event or to add it again.
    void AddEvent(std::shared_ptr<NoInputTimerEvent> aEvent);
    void RemoveEvent(const std::shared_ptr<NoInputTimerEvent>& aEvent);
    void ResetTimer() { mTimer = 0; }
    void PauseTimer(bool aPause) { mPaused = aPause; }

private:
    void OnUpdate() override;
    Sequence CountSeconds();

    /// Lowest threshold first.
    std::vector<std::shared_ptr<NoInputTimerEvent>> mTimerEvents;
    SequenceHandle mTimerCoroutine;
    int mTimer = 0;
    bool mPaused = false;
};
BOOST_DESCRIBE_STRUCT(NoInputTimerManager, (Component), ())

} // namespace game
