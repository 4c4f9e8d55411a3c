/*
 * Checks the helpers that turn times, amounts, scores, distances and shader lists into text, and
 * those that check input. The text tests run in a world whose string tables come from a small
 * source in this file, so the expected words do not depend on the shipped texts. The index, input
 * and shader tests need no world. Most checks are tables of input and exact output, in which the
 * edge cases carry the rules.
 */
#include "engine/content/Localization.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/app/debug/ShaderReport.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// Answers for the built-in tables of "en" and "de" and gives null for any other key, so a text can
// come from nowhere else. The German table holds DAYS alone.
struct Tables final : AssetSource {
    std::shared_ptr<const AssetData> Find(std::string_view key) override
    {
        constexpr const char* kEnglish = R"([NONE, none, DAYS, days, HOURS, hours, MINS, mins,
            DayShort, "{0}d", HourShort, "{0}h", MinuteShort, "{0}m", SecondShort, "{0}s",
            TimeAgoMoments, now, TimeAgoOneMinute, "{0} minute", TimeAgoMinutes, "{0} minutes"])";
        const bool english = key == StringTable::BuiltInKey("en");
        if (!english && key != StringTable::BuiltInKey("de"))
            return nullptr;
        const Value texts = Value::ParseYaml(english ? kEnglish : "[DAYS, Tage]", key);
        return std::make_shared<AssetData>(AssetData{std::string(key), "", "StringTable", texts});
    }
};

class TextHelpersTest : public WorldTest {
protected:
    // The locale list and the fallback source are in place before a locale is selected, so that
    // the selection can find both.
    TextHelpersTest()
    {
        assets.Add("locales", "{type: LocaleList, locales: [{code: en}, {code: de}]}");
        assets.fallback = &mTables;
        world.Get<Localization>().SelectLocale("en");
    }

    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

private:
    // The assets keep its address as their fallback, so it is a member and not a local of the
    // constructor.
    Tables mTables;
};

TEST_F(TextHelpersTest, ATextComesFromTheSelectedOrTheGivenLanguage)
{
    EXPECT_EQ(StringUtils::UIString("DayShort", 3), "3d");
    // A key that no table holds comes back as the text itself, and its argument is dropped.
    EXPECT_EQ(StringUtils::UIString("NotDownloadedYet", 3), "NotDownloadedYet");
    EXPECT_EQ(StringUtils::UIStringList("DAYS", {}, "de"), "Tage");
    // A language without a table falls back to the English text instead of showing the key.
    EXPECT_EQ(StringUtils::UIStringList("DAYS", {}, "xx"), "days");
}

TEST_F(TextHelpersTest, Countdowns)
{
    // An end that has passed reads "none" in all four forms. The long form stops at minutes, so 59
    // s gives "0 mins", while the compact one goes down to seconds. 2 days and 61 s keep their
    // inner zero: "2 days 0 hours" for the two largest units, "2d 0h 1m 1s" in full, and "2d 0h"
    // when the last argument limits it to two units.
    const struct {
        int seconds;
        const char* full;
        const char* shortest;
        const char* compact;
        const char* twoUnits;
    } cases[] = {
        {-5, "> none", "> none", "> none", "> none"},
        {59, "> 0 mins", "> 0 mins", ">59s", ">59s"},
        {3 * kHour + 20 * 60, "> 3 hours 20 mins", "> 3 hours", ">3h 20m 0s", ">3h 20m"},
        {2 * kDay + 61, "> 2 days 0 hours", "> 2 days", ">2d 0h 1m 1s", ">2d 0h"},
    };
    for (const auto& c : cases) {
        // The expected seconds are exact, which holds only while Time::Utc() gives the same
        // instant here and inside the calls below.
        const DateTime end = Time::Utc().AddSeconds(c.seconds);
        EXPECT_EQ(StaticFunctions::TimeRemainingString(">", end), c.full);
        EXPECT_EQ(StaticFunctions::TimeRemainingString(">", end, true), c.shortest);
        EXPECT_EQ(StaticFunctions::TimeRemainingStringShort(">", end), c.compact);
        EXPECT_EQ(StaticFunctions::TimeRemainingStringShort(">", end, 2), c.twoUnits);
    }
}

TEST_F(TextHelpersTest, Texts)
{
    using S = StringUtils;
    // Ages are cut to whole minutes and never turn into hours: 61 s is "1 minute", two hours are
    // "120 minutes". Currency amounts are in cents, so 1999 is $19.99; a factor of 100 makes it
    // $1,999.00, and without decimals it rounds up to $20. GetDistanceString takes thousandths of
    // an inch and changes to feet for the larger value, 18,000 being 18 inches or 1.5 Ft., whereas
    // getDistanceInYards takes whole inches: 72 / 36 = 2. The receipt's inner JSON arrives as an
    // escaped string and leaves as a nested object.
    const std::pair<std::string, const char*> cases[] = {
        {S::DateToMinAgo(Time::Utc().AddSeconds(-59)), "now"},
        {S::DateToMinAgo(Time::Utc().AddSeconds(-61)), "1 minute"},
        {S::DateToMinAgo(Time::Utc().AddHours(-2)), "120 minutes"},
        {S::doubleToCurrency(1999, true), "$19.99"},
        {S::doubleToCurrency(1999, true, 1, false, false), "$20"},
        {S::doubleToCurrency(-1999, true, 100), "-$1,999.00"},
        {S::CleanUpReceipt(R"({"json":"{\"id\":1}"})"), R"({"json":{"id":1}})"},
        {S::UppercaseWords("hello  big über"), "Hello  Big Über"},
        {S::UppercaseWords(""), ""},
        {S::ConvertValueToStringUsingFormatType(0, ValueFormatType::NONE), "0"},
        {S::ConvertValueToStringUsingFormatType(12345, ValueFormatType::NONE), "12,345"},
        {S::ConvertValueToStringUsingFormatType(123456, ValueFormatType::TWO_DIGIT_AFTER_DECIMAL), "1,234.56"},
        {S::GetScorecardScore(3), "+3"},
        {S::GetScorecardScore(-3), "-3"},
        {S::GetDecimalScorecardScore(1.26f), "-"},
        {S::GetDecimalScorecardScore(0.5f), "+0.5"},
        {S::GetDistanceString(11'999), "11.999 In."},
        {S::GetDistanceString(18'000), "1.5 Ft."},
        {S::GetDistanceStringLB(0), "Hole\n-in-\nOne!"},
        {S::getDistanceInYards(72), "2 yds"},
        {S::DoubleToHandicap(1800), "N/A"},
    };
    for (const auto& [found, wanted] : cases)
        EXPECT_EQ(found, wanted);
}

TEST(StaticFunctions, WrapsIndicesAndChecksInput)
{
    // Unlike the % of C++, which gives -1 for -1 % 5, the result lies in 0 to 4, so it can index a
    // list backwards. A divisor of 0 returns the value unchanged instead of dividing.
    EXPECT_EQ(StaticFunctions::NegativeModulus(-1, 5), 4);
    EXPECT_EQ(StaticFunctions::NegativeModulus(-5, 5), 0);
    EXPECT_EQ(StaticFunctions::NegativeModulus(7, 0), 7);

    for (const char* address : {"a@b.de", "first+tag.last@mail-1.example.org"})
        EXPECT_TRUE(StaticFunctions::IsValidEmail(address)) << address;
    // A domain needs a dot, two dots may not follow each other, and the whole string has to match:
    // a line break after a good address is refused.
    for (const char* address : {"", "a@b", "a b@c.de", "a..b@c.de", "a@b.de\n"})
        EXPECT_FALSE(StaticFunctions::IsValidEmail(address)) << address;
    EXPECT_TRUE(StaticFunctions::IsValidPhone("2125550100"));
    // This number differs from the accepted one in its first digit alone: an area code may not
    // begin with 1.
    EXPECT_FALSE(StaticFunctions::IsValidPhone("1125550100"));
}

TEST(ShaderReport, SpeaksOnlyOfWhatIsNew)
{
    ShaderReport report;
    EXPECT_THAT(*report.Update({{"Toon", 1}}), testing::StartsWith("(0 + 1 | 0 + 0)"));
    EXPECT_EQ(report.Update({{"Toon", 1}}), std::nullopt);
    // The brackets hold names already known plus new ones, then the same for duplicated names. A
    // second id under "Toon" makes no new shader name (1 + 0) but a new duplicate (0 + 1), while
    // the list below still counts both ids as 2 shaders. An update equal to the last one gives no
    // report at all.
    EXPECT_EQ(report.Update({{"Toon", 1}, {"Toon", 2}}),
              "(1 + 0 | 0 + 1)  1 New Duplicated Shaders \nToon\n0 New Shaders \n"
              "2 Shaders \nToon 1\nToon 2\n1 Duplicated Shaders \nToon\n");
}

} // namespace
} // namespace game
