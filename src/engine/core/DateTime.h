/*
 * Holds spans and moments as one signed 64-bit count of ticks, so that adding, subtracting and
 * comparing are plain integer work. Calendar parts are worked out from the ticks at each call
 * rather than stored. Spans given in seconds, minutes, hours or days all pass through
 * TimeSpan::FromSeconds, which rounds to a tick and limits the length.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The Total methods give the whole span in one unit: for 90 minutes TotalHours is 1.5, while
    // Hours gives 1 and Minutes 30.
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalDays() const { return double(ticks) / kTicksPerDay; }

    /// The parts as a countdown shows them; negative for a negative span.
    int Days() const { return int(ticks / kTicksPerDay); }
    // Each part is what the next larger unit leaves over: 93,784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds. Division cuts toward zero, hence the negative parts.
    int Hours() const { return int(ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return int(ticks / kTicksPerMillisecond % 1000); }

    // Unlike FromSeconds, the operators set no limit on the result.
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment as ticks of 100 ns since 0001-01-01, with no zone of its own. Zero ticks is not the Unix epoch.
struct DateTime {
    // The calendar methods count on a value from 0 to Max(), which addition does not enforce.
    std::int64_t ticks = 0;

    // 719,162 days lie between 0001-01-01 and 1970-01-01.
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::kTicksPerDay}; }
    // The last tick of 9999-12-31, one short of the day after.
    static constexpr DateTime Max() { return {3'652'059 * TimeSpan::kTicksPerDay - 1}; }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // A double near today's Unix time resolves about 0.24 microseconds, or two ticks.
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
    /// Reads ISO 8601, with or without a time, fraction and zone. A zone offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return int((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }
    // Cut toward zero: half a second before or after the epoch gives 0.
    std::int64_t UnixSeconds() const { return (ticks - UnixEpoch().ticks) / TimeSpan::kTicksPerSecond; }
    /// As "2024-05-01T12:30:00.25Z"; a zero fraction is left out.
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    // A day is 24 hours here, since no zone is involved.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
