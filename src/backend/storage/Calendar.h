#pragma once

#include <cstdint>

namespace backend {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::int64_t kDaysPerWeek = 7;

/// Days count from the Unix epoch and turn at midnight UTC.
constexpr std::int64_t DayOf(std::int64_t unixSeconds)
{
    return unixSeconds / kSecondsPerDay;
}

/// The Monday of a day's week. Day 0 was a Thursday.
constexpr std::int64_t MondayOf(std::int64_t day)
{
    return day - (day + 3) % kDaysPerWeek;
}

} // namespace backend
