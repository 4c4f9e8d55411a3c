#pragma once

#include "engine/core/DateTime.h"

#include <atomic>

namespace engine {

/// The one source of time. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. They count through a suspend.
    virtual double RealSeconds() const = 0;
    virtual DateTime Utc() const = 0;
    /// Local time minus UTC at the given moment.
    virtual TimeSpan ZoneOffset(DateTime utc) const;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    DateTime Utc() const override;

private:
    double mStart;
};

/// A clock that moves only when told to, for tests and for play faster than real time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utc = DateTime::FromParts(2024, 5, 1, 12)) : mUtcTicks(utc.ticks) {}

    void Advance(double seconds);
    /// Moves the calendar alone, as a player who resets the date does.
    void SetUtc(DateTime utc) { mUtcTicks = utc.ticks; }

    double RealSeconds() const override { return TimeSpan{mRealTicks}.TotalSeconds(); }
    DateTime Utc() const override { return {mUtcTicks}; }

private:
    std::atomic<std::int64_t> mRealTicks = 0;
    std::atomic<std::int64_t> mUtcTicks;
};

} // namespace engine
