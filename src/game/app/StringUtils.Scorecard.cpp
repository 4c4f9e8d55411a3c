/*
 * Writes scores, handicaps and distances as text. ConvertValueToStringUsingFormatType takes a
 * plain integer and sends it to the writer for its type, so the type also decides the integer's
 * unit. The two GetDistanceString methods count in thousandths of an inch, while the getDistance
 * methods take inches or metres.
 */
#include "game/app/StringUtils.h"

namespace game {
namespace {

constexpr int kNoScore = 126;
constexpr int kDidNotFinish = 127;
constexpr int kForfeit = 128;
constexpr double kHighestHandicap = 1799;
constexpr double kInchesPerFoot = 12;
constexpr double kYardsPerInch = 0.027778;
constexpr double kFeetPerMeter = 3.28084;

bool IsAFootOrMore(std::int64_t thousandthsOfAnInch)
{
    // 12,000 thousandths are 12 inches. Comparing the integers keeps rounding out of the choice of
    // unit.
    return thousandthsOfAnInch >= 12'000;
}

} // namespace

std::string StringUtils::ConvertValueToStringUsingFormatType(int value, ValueFormatType type)
{
    switch (type) {
    case ValueFormatType::TWO_DIGIT_AFTER_DECIMAL:
        // The integer counts hundredths: 1234 reads "12.34".
        return ToText(value / 100.0, "N2");
    case ValueFormatType::SCORECARD_SCORE:
        return GetScorecardScore(value);
    case ValueFormatType::SCORECARD_SCORE_TWO_DIGIT_AFTER_DECIMAL:
        return GetDecimalScorecardScore(float(value) / 100);
    case ValueFormatType::DISTANCE:
        return GetDistanceString(value);
    default:
        // The pattern "#,#" writes nothing at all for zero, so zero takes the plain format.
        return ToText(value, type == ValueFormatType::NONE && value != 0 ? "#,#" : "");
    }
}

std::string StringUtils::GetScorecardScore(int score)
{
    switch (score) {
    case 0:
        return "E";
    case kNoScore:
        return "-";
    case kDidNotFinish:
        return UIString("DNF");
    case kForfeit:
        return UIString("Forfeit");
    default:
        return fmt::format("{:+}", score);
    }
}

std::string StringUtils::GetDecimalScorecardScore(float score)
{
    // Anything this close to zero counts as level with par, so a tiny remainder from float
    // arithmetic gets no sign.
    if (std::abs(score) < 0.001f)
        return "E";
    // The reserved scores arrive here divided by 100: 127 comes in as 1.27 and has to read as did
    // not finish, not "+1.27". Rounding is needed because 1.27 has no exact float.
    if (const int hundredths = RoundToInt(score * 100); hundredths >= kNoScore && hundredths <= kForfeit)
        return GetScorecardScore(hundredths);
    return (score > 0 ? "+" : "") + ToText(score);
}

std::string StringUtils::DoubleToHandicap(double handicap)
{
    // The limit itself is still written as a number; only values above 1799 give "N/A".
    return handicap > kHighestHandicap ? "N/A" : ToText(handicap, "F2");
}

std::string StringUtils::GetDistanceString(std::int64_t thousandthsOfAnInch)
{
    const double inches = double(thousandthsOfAnInch) / 1000;
    // 18,500 is 18.5 inches, which reads "1.542 Ft.".
    if (IsAFootOrMore(thousandthsOfAnInch))
        return Format("{0:0.###} Ft.", inches / kInchesPerFoot);
    // -1 is a marker, not a length, and must be caught before the inches are written.
    if (thousandthsOfAnInch == -1)
        return "DNF";
    return thousandthsOfAnInch == 0 ? "Hole-in-One!" : Format("{0:0.###} In.", inches);
}

std::string StringUtils::GetDistanceStringLB(std::int64_t thousandthsOfAnInch)
{
    const double inches = double(thousandthsOfAnInch) / 1000;
    if (IsAFootOrMore(thousandthsOfAnInch))
        return Format("{0:0.##}\nFeet", inches / kInchesPerFoot);
    return thousandthsOfAnInch == 0 ? "Hole\n-in-\nOne!" : Format("{0:0.##}\nInches", inches);
}

std::string StringUtils::getDistanceInFeet(std::int64_t inches)
{
    return Format("{0:0.##} ft", double(inches) / kInchesPerFoot);
}

std::string StringUtils::getDistanceInYards(double inches)
{
    // The factor is 1/36 rounded up. 36 inches come to 1.000008, which two decimals reduce to "1
    // yds".
    return Format("{0:0.##} yds", inches * kYardsPerInch);
}

std::string StringUtils::getDistanceInFeetFromMeters(double meters)
{
    return Format("{0:0.##} ft", metersToFeet(meters));
}

double StringUtils::metersToFeet(double meters)
{
    return meters * kFeetPerMeter;
}

} // namespace game
