/*
 * Does arithmetic, checks text against patterns and writes countdowns, without keeping state. Both
 * countdown methods take the time left from ServerTimeManager and their words from
 * StringUtils::UIString. They differ in how they choose units: one shows at most two, the other as
 * many as the caller allows.
 */
#include "game/app/StaticFunctions.h"

#include "engine/core/Strings.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StringUtils.h"

namespace game {

int StaticFunctions::NegativeModulus(int aNum, int aMax)
{
    if (aMax == 0)
        return aNum;
    // The remainder takes the sign of aNum: -1 % 5 is -1, and adding 5 gives 4. The result lies in
    // the promised range only for a positive aMax.
    const int remainder = aNum % aMax;
    return remainder < 0 ? remainder + aMax : remainder;
}

float StaticFunctions::Remap(float aValue, float aOldMin, float aOldMax, float aNewMin, float aNewMax)
{
    // Values outside the old range carry on along the same line: from 0..10 to 100..200, 5 gives
    // 150 and 15 gives 250. The old range needs a width other than zero, as it is the divisor.
    return (aValue - aOldMin) / (aOldMax - aOldMin) * (aNewMax - aNewMin) + aNewMin;
}

double StaticFunctions::RemapDouble(double aValue, double aOldMin, double aOldMax, double aNewMin, double aNewMax)
{
    return (aValue - aOldMin) / (aOldMax - aOldMin) * (aNewMax - aNewMin) + aNewMin;
}

float StaticFunctions::MilesToMeters(float miles)
{
    constexpr float kMetersPerMile = 1609.344f;
    return miles * kMetersPerMile;
}

std::int64_t StaticFunctions::BytesToMegs(std::int64_t bytes)
{
    // Whole megabytes only: 1,572,864 bytes, which is one and a half, give 1.
    return bytes / (1024 * 1024);
}

float StaticFunctions::GetRadians(Vec2 start, Vec2 target)
{
    // With x before y, zero points along +y and the angle grows towards +x. A start one unit to
    // the right of the target gives atan2(1, 0), a quarter turn.
    return std::atan2(start.x - target.x, start.y - target.y);
}

bool StaticFunctions::IsValidEmail(std::string_view text)
{
    return MatchesPattern(text, EMAIL_PATTERN);
}

bool StaticFunctions::IsValidPhone(std::string_view text)
{
    // Ten digits without separators, the first and the fourth from 2 to 9.
    return MatchesPattern(text, PHONE_PATTERN);
}

std::string StaticFunctions::TimeRemainingString(std::string_view beginString, DateTime endDateTime,
                                                 bool shortestString)
{
    const TimeSpan left = ServerTimeManager::GetTimeLeft(endDateTime);
    const std::string begin(beginString);
    const auto unit = [](int count, std::string_view key) {
        return fmt::format(" {} {}", count, StringUtils::UIString(key));
    };

    // A zero span means that no time is left, so it reads as "NONE" and not as 0 minutes.
    if (left == TimeSpan{})
        return begin + " " + StringUtils::UIString("NONE");
    // The largest unit that isn't zero leads, and the one below it follows even at zero: 1 day and
    // 20 minutes shows 1 day and 0 hours.
    if (left.Days() > 0)
        return begin + unit(left.Days(), "DAYS") + (shortestString ? "" : unit(left.Hours(), "HOURS"));
    if (left.Hours() > 0)
        return begin + unit(left.Hours(), "HOURS") + (shortestString ? "" : unit(left.Minutes(), "MINS"));
    // Under a minute this shows 0 minutes, as seconds are not written.
    return begin + unit(left.Minutes(), "MINS");
}

std::string StaticFunctions::TimeRemainingStringShort(std::string_view beginString, DateTime endDateTime,
                                                      int stringsToGet)
{
    const TimeSpan left = ServerTimeManager::GetTimeLeft(endDateTime);
    if (left == TimeSpan{})
        return fmt::format("{} {}", beginString, StringUtils::UIString("NONE"));

    std::vector<std::string> units;
    const auto hasRoom = [&] { return stringsToGet == -1 || std::ssize(units) < stringsToGet; };
    if (left.TotalDays() >= 1)
        units.push_back(StringUtils::UIString("DayShort", left.Days()));
    // Testing the total keeps zero units in the middle: 1 day and 5 minutes has over 24 total
    // hours, so "0h" stands between "1d" and "5m".
    if (left.TotalHours() >= 1 && hasRoom())
        units.push_back(StringUtils::UIString("HourShort", left.Hours()));
    if (left.TotalMinutes() >= 1 && hasRoom())
        units.push_back(StringUtils::UIString("MinuteShort", left.Minutes()));
    if (hasRoom())
        units.push_back(StringUtils::UIString("SecondShort", left.Seconds()));
    return fmt::format("{}{}", beginString, fmt::join(units, " "));
}

double RandomExtensions::Next(Random& random, double min, double max)
{
    // Scaling by 2 to the power -32 turns 32 random bits into a fraction below 1: 0x80000000 gives
    // 0.5, the middle of the range.
    return min + (max - min) * std::ldexp(double(random.NextBits()), -32);
}

} // namespace game
