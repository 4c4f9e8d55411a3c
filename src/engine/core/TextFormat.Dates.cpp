/*
 * Writes dates and spans by filling in a picture. `PictureOf` turns a one-letter format into a
 * picture of the culture, `FillPicture` walks it run by run, and a field function supplies the
 * text for each run. Dates try `DateField` first, which passes the letters it does not know to
 * `ClockField`; spans use `ClockField` directly and add the days themselves.
 */
#include "engine/core/TextFormat.h"

namespace engine {
namespace {

constexpr std::size_t kTickDigits = 7;

using Field = std::optional<std::string>;

std::string Padded(std::int64_t number, std::size_t width)
{
    return fmt::format("{:0{}}", number, width);
}

/// Replaces each run of one letter for which `field(letter, count)` has a text. Quotes and backslashes protect letters.
template <class F>
std::string FillPicture(std::string_view picture, F field)
{
    std::string text;
    while (!picture.empty()) {
        const char letter = picture[0];
        // The run may reach the end of the picture, where the search finds nothing, hence the
        // minimum.
        std::size_t length = std::min(picture.find_first_not_of(letter), picture.size());
        if (letter == '\\') {
            text += picture.substr(1, 1);
            length = 2;
        } else if (letter == '\'' || letter == '"') {
            // A quote without a partner protects the rest of the picture. `length` then lies one
            // past the end, which the minimum below cuts back.
            const std::size_t close = std::min(picture.find(letter, 1), picture.size());
            text += picture.substr(1, close - 1);
            length = close + 1;
        } else {
            // Letters without a field, such as "-" or ":", are copied as they stand.
            text += field(letter, length).value_or(std::string(length, letter));
        }
        picture.remove_prefix(std::min(length, picture.size()));
    }
    return text;
}

Field ClockField(TimeSpan time, char letter, std::size_t count)
{
    switch (letter) {
    case 'H':
    case 'h':
        return Padded(time.Hours(), count);
    case 'm':
        return Padded(time.Minutes(), count);
    case 's':
        return Padded(time.Seconds(), count);
    case 'f':
        // Padding to all digits before cutting keeps the leading zeros: a remainder of 50000
        // becomes "0050000", so "fff" gives "005". The rest is cut off, not rounded.
        return Padded(time.ticks % TimeSpan::kTicksPerSecond, kTickDigits).substr(0, count);
    default:
        return std::nullopt;
    }
}

Field DateField(DateTime time, char letter, std::size_t count, const Culture& culture)
{
    switch (letter) {
    case 'y':
        // One or two letters give the year within its century: 2005 is "5" with "y" and "05" with
        // "yy".
        return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
    case 'M':
        if (count <= 2)
            return Padded(time.Month(), count);
        return (count == 3 ? culture.shortMonths : culture.months).at(time.Month() - 1);
    case 'd':
        if (count <= 2)
            return Padded(time.Day(), count);
        return (count == 3 ? culture.shortDays : culture.days).at(time.DayOfWeek());
    case 'h':
        // Twelve-hour clock: hour 0 gives 12, 12 stays 12 and 13 gives 1. `ClockField` also takes
        // "h", but dates never get there with it, so in a span it is the plain hour.
        return Padded((time.Hour() + 11) % 12 + 1, count);
    case 't':
        return culture.halvesOfDay.at(time.Hour() / 12);
    default:
        return ClockField(time.TimeOfDay(), letter, count);
    }
}

std::string PictureOf(std::string_view format, const Culture& culture)
{
    // A longer format yields 0 and falls to the default, where it is itself the picture. Thus "M"
    // is the culture's month and day, but "MM" the number of the month.
    switch (format.empty() ? 'G' : format.size() == 1 ? format[0] : 0) {
    case 'd':
        return culture.shortDate;
    case 'D':
        return culture.longDate;
    case 't':
        return culture.shortTime;
    case 'T':
        return culture.longTime;
    case 'g':
        return culture.shortDate + ' ' + culture.shortTime;
    case 'G':
        return culture.shortDate + ' ' + culture.longTime;
    case 'f':
        return culture.longDate + ' ' + culture.shortTime;
    case 'F':
        return culture.longDate + ' ' + culture.longTime;
    case 'M':
        return culture.monthAndDay;
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'o':
        return "yyyy-MM-ddTHH:mm:ss.fffffffZ";
    default:
        return std::string(format);
    }
}

} // namespace

std::string FormatDate(DateTime time, std::string_view format, const Culture& culture)
{
    time = std::clamp(time, DateTime{}, DateTime::Max());
    return FillPicture(PictureOf(format, culture),
                       [&](char letter, std::size_t count) { return DateField(time, letter, count, culture); });
}

std::string FormatSpan(TimeSpan span, std::string_view format)
{
    // The fields are taken from the length without its sign, and one minus goes before the whole:
    // minus 90 minutes gives "-01:30:00".
    const TimeSpan length = span.ticks < 0 ? -span : span;
    if (format.empty())
        format = length.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    return (span.ticks < 0 ? "-" : "") + FillPicture(format, [length](char letter, std::size_t count) {
               return letter == 'd' ? Field(Padded(length.Days(), count)) : ClockField(length, letter, count);
           });
}

} // namespace engine
