#pragma once

#include "engine/core/TextFormat.h"
#include "game/Prelude.h"

namespace game {

enum class ValueFormatType {
    NONE,
    TWO_DIGIT_AFTER_DECIMAL,
    SCORECARD_SCORE,
    SCORECARD_SCORE_TWO_DIGIT_AFTER_DECIMAL,
    DISTANCE
};

/// Texts for the player to read.
class StringUtils {
public:
    static constexpr std::string_view UITable = "Shared";
    static constexpr std::string_view ENGLISH_US_LOCALE = "en-US";
    static constexpr std::string_view ENGLISH_LOCALE_IDENTIFIER_CODE = "en";

    /// The text of a key in the selected language, with the values in place of "{0}", "{1:00}" and so on.
    template <class... Values>
    static std::string UIString(std::string_view key, const Values&... values)
    {
        const std::array<FormatArgument, sizeof...(Values)> list{FormatArgument(values)...};
        return UIStringList(key, list);
    }
    /// The same from a list, and in another language when that is on offer.
    static std::string UIStringList(std::string_view key, std::span<const FormatArgument> values,
                                    std::string_view overrideLocaleIdCode = {});

    /// As dollars ("-$5.00"), or with `localize` as the current culture writes money.
    static std::string doubleToCurrency(double valIn, bool valInPennies = false, double exchange_rate = 1,
                                        bool localize = false, bool twoDecimals = true);
    /// Turns the JSON objects that a store's receipt holds as quoted texts back into objects.
    static std::string CleanUpReceipt(std::string_view receipt);
    static std::string UppercaseWords(std::string_view text);
    static void CopyToClipboard(const std::string& text);
    /// "5 minutes ago", by the server's clock.
    static std::string DateToMinAgo(DateTime utc);

    static std::string ConvertValueToStringUsingFormatType(int value, ValueFormatType type);
    /// Against par: "E", "+3", "-3". The scores 126 to 128 stand for no score, did not finish and forfeit.
    static std::string GetScorecardScore(int score);
    static std::string GetDecimalScorecardScore(float score);
    static std::string DoubleToHandicap(double handicap);

    static std::string GetDistanceString(std::int64_t thousandthsOfAnInch);
    /// With the unit on a line of its own.
    static std::string GetDistanceStringLB(std::int64_t thousandthsOfAnInch);
    static std::string getDistanceInFeet(std::int64_t inches);
    static std::string getDistanceInYards(double inches);
    static std::string getDistanceInFeetFromMeters(double meters);
    static double metersToFeet(double meters);
};

/// A UTC time as local time, the way the current culture writes it.
class LocalizeExtentions {
public:
    static std::string ToCultureString(DateTime utc) { return FormatDate(Time::ToLocal(utc), "G"); }
    static std::string ToShortDateCultureString(DateTime utc) { return FormatDate(Time::ToLocal(utc), "d"); }
    static std::string ToShortTimeCultureString(DateTime utc) { return FormatDate(Time::ToLocal(utc), "t"); }
};

} // namespace game
