/*
 * Converts between ticks and calendar dates, and reads and writes ISO text. The calendar work goes
 * through std::chrono, whose days count from 1970, so kEpochDay shifts between the two scales.
 * Parse runs a DateScanner over the text and checks only at the end whether a step failed.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::int64_t kEpochDay = DateTime::UnixEpoch().ticks / TimeSpan::kTicksPerDay;

std::chrono::year_month_day CalendarDate(DateTime time)
{
    return std::chrono::sys_days(std::chrono::days(time.ticks / TimeSpan::kTicksPerDay - kEpochDay));
}

/// Takes the pieces of a date off the front of a text.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : mText(text) {}

    bool Skip(char expected)
    {
        const bool found = mText.starts_with(expected);
        mText.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !mText.empty() && mText[0] >= '0' && mText[0] <= '9'; }

    // Needs exactly this many digits. A failure is remembered and the scan goes on with whatever
    // number it has, so callers need no checks between steps.
    int Number(int digits, int largest)
    {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, mText.remove_prefix(1))
            number = number * 10 + (mText[0] - '0');
        mFailed |= digits > 0 || number > largest;
        return number;
    }

    int NumberAfter(char separator, int largest)
    {
        mFailed |= !Skip(separator);
        return Number(2, largest);
    }

    // Text left over counts as a failure.
    bool Succeeded() const { return !mFailed && mText.empty(); }

private:
    std::string_view mText;
    bool mFailed = false;
};

TimeSpan ScanTimeOfDay(DateScanner& scanner)
{
    TimeSpan time{scanner.Number(2, 23) * TimeSpan::kTicksPerHour};
    time.ticks += scanner.NumberAfter(':', 59) * TimeSpan::kTicksPerMinute;
    if (scanner.Skip(':'))
        time.ticks += scanner.Number(2, 59) * TimeSpan::kTicksPerSecond;
    if (scanner.Skip('.')) {
        // For ".25" this adds 2 * 1,000,000 and 5 * 100,000 ticks. From the eighth digit on, place
        // is 0, so further digits are read and dropped.
        for (std::int64_t place = TimeSpan::kTicksPerSecond / 10; scanner.AtDigit(); place /= 10)
            time.ticks += scanner.Number(1, 9) * place;
    }
    if (const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0) {
        // Subtracting the offset gives UTC: 00:30+01:00 becomes minus 30 minutes, which Parse then
        // carries into the day before.
        time.ticks -= sign * scanner.Number(2, 14) * TimeSpan::kTicksPerHour;
        time.ticks -= sign * scanner.NumberAfter(':', 59) * TimeSpan::kTicksPerMinute;
    } else {
        scanner.Skip('Z');
    }
    return time;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Held within the calendar's length, so that adding it to any date cannot overflow.
    constexpr double kLongest = double(DateTime::Max().ticks);
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month must be from 1 to 12. A day just past the month's end, or an hour past 23, runs on
    // into what follows.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const std::int64_t days = date.time_since_epoch().count() + kEpochDay;
    return {(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    DateScanner scanner(text);
    const int year = scanner.Number(4, 9999);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    const TimeSpan time = scanner.Skip('T') || scanner.Skip(' ') ? ScanTimeOfDay(scanner) : TimeSpan{};
    // The scanner lets 31 days pass for every month; ok() turns down dates such as February 30.
    if (!scanner.Succeeded() || year < 1 || !(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    // A zone offset can push a time on the first or last day out of range, hence the clamp.
    return std::clamp(FromParts(year, month, day) + time, DateTime{}, Max());
}

int DateTime::Year() const
{
    return int(CalendarDate(*this).year());
}

int DateTime::Month() const
{
    return int(unsigned(CalendarDate(*this).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CalendarDate(*this).day()));
}

std::string DateTime::ToIso() const
{
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        // 2,500,000 ticks print as ".2500000" and are cut to ".25". The fraction is not zero here,
        // so a digit stays after the point.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + 'Z';
}

} // namespace engine
