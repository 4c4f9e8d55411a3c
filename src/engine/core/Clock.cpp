/*
 * Reads the Linux clocks, asks the C library for the local zone, and steps the manual clock.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

double ReadSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

TimeSpan Clock::ZoneOffset(DateTime utc) const
{
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC, summer time included: 3600 for one hour ahead.
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

SystemClock::SystemClock() : mStart(ReadSeconds(CLOCK_BOOTTIME)) {}

double SystemClock::RealSeconds() const
{
    return ReadSeconds(CLOCK_BOOTTIME) - mStart;
}

DateTime SystemClock::Utc() const
{
    return DateTime::FromUnixSeconds(ReadSeconds(CLOCK_REALTIME));
}

void ManualClock::Advance(double seconds)
{
    // Converted once, so both counters move by exactly the same ticks.
    const std::int64_t ticks = TimeSpan::FromSeconds(seconds).ticks;
    mRealTicks += ticks;
    mUtcTicks += ticks;
}

} // namespace engine
