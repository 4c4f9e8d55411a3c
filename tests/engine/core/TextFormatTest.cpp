/*
 * Checks the conversion of numbers, dates and time spans to text by format and culture, the
 * filling of placeholders, and the helpers for Unicode text. The tests are tables or single calls
 * without a world, so a new case needs just another row or line.
 */
#include "engine/core/TextFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextFormat, ValuesAreWrittenAsTheirFormatAndCultureSay)
{
    const DateTime evening = DateTime::FromParts(2024, 3, 5, 19, 7, 9).AddSeconds(0.25);
    // Some rows guard edges. 2.675 has no exact binary form and lies slightly below, yet must
    // round up to 2,68. The smallest 64-bit integer has no positive counterpart, so it cannot be
    // printed by negating it first. A result that rounds to zero loses its minus sign, and -1 in
    // hexadecimal has the eight digits of a 32-bit value.
    const struct {
        FormatArgument value;
        const char* format;
        const char* culture;
        const char* expected;
    } cases[] = {
        {1234567, "n0", "en", "1,234,567"},
        {-1234567, "N2", "de", "-1.234.567,00"},
        {123456, "#,#", "ja", "123,456"},
        {0, "#,#", "en", ""},
        {0, "", "en", "0"},
        {7, "00", "en", "07"},
        {-7, "D3", "en", "-007"},
        {std::numeric_limits<std::int64_t>::min(), "", "en", "-9223372036854775808"},
        {2.5, "F0", "en", "3"},
        {2.675, "F2", "de", "2,68"},
        {999.996f, "n2", "en", "1,000.00"},
        {-0.001, "0.##", "en", "0"},
        {1.5f, "0.###", "en", "1.5"},
        {0.1f, "", "de", "0,1"},
        {0.12345, "P2", "en", "12.35%"},
        {-5, "C", "en-US", "-$5.00"},
        {1234.5, "C0", "de", "1.235\u00a0€"},
        {255u, "X", "en", "FF"},
        {-1, "x", "en", "ffffffff"},
        {true, "", "de", "True"},
        {evening, "yyyyMMdd-HH:mm:ss.fff", "", "20240305-19:07:09.250"},
        {evening, "G", "en-US", "3/5/2024 7:07:09 PM"},
        {evening, "g", "de", "05.03.2024 19:07"},
        {evening, "D", "de", "Dienstag, 5. März 2024"},
        {evening, "D", "ja", "2024年3月5日火曜日"},
        {evening.Date(), "ddd 'at' h tt", "en", "Tue at 12 AM"},
        {TimeSpan::FromSeconds(93784), "", "en", "1.02:03:04"},
        {TimeSpan::FromSeconds(-65), "m\\:ss", "en", "-1:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.value, c.format, Culture::Named(c.culture)), c.expected) << c.format;
}

TEST(TextFormat, PatternsFillTheirPlacesAndKeepWhatIsNoPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{1:00}:{0}{0}", "05:éé"},           {"[{0,3}|{1,-3}]", "[  é|5  ]"},        {"{{0}} {{{1}}}", "{0} {5}"},
        {"{2} {-1} {x} {", "{2} {-1} {x} {"}, {"{0,99999999999}", "{0,99999999999}"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Format(Culture::Invariant(), pattern, "é", 5), expected);
}

TEST(Strings, KnowTheirScripts)
{
    // The upper case of ß is two letters, so the text grows and cannot be converted in place one
    // character at a time.
    EXPECT_EQ(ToUpper("Straße é", Culture::Named("de")), "STRASSE É");
    // By byte values "ä" would come after "B"; the German order puts it next to "a".
    EXPECT_LT(CompareTexts("äpfel", "Birne", Culture::Named("de")), 0);
    EXPECT_EQ(Trim("\u3000 射 的\n"), "射 的");
    EXPECT_EQ(ParseInteger(" +12 "), 12);
    EXPECT_FALSE(ParseInteger("12x"));
    EXPECT_FALSE(ParseReal("inf"));
    EXPECT_TRUE(MatchesPattern("Ab1", "[a-z]+\\d", LetterCase::Ignored));
    // The end anchor must not accept a line break after the match, as some regex dialects do.
    EXPECT_FALSE(MatchesPattern("ab1\n", "^[a-z]+\\d$"));
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes)
{
    // The characters take 1, 3 and 4 bytes. The last one therefore starts at byte 4, and cutting
    // after 6 bytes splits it.
    const std::string text = "a射🎯";
    EXPECT_EQ(Utf8::Length(text), 3u);
    EXPECT_EQ(Utf8::Left(text, 2), "a射");
    EXPECT_EQ(Utf8::Previous(text, text.size()), 4u);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_FALSE(Utf8::IsValid(text.substr(0, 6)));
    EXPECT_EQ(Utf8::Decode("a\xff"), U"a\uFFFD");
}

} // namespace
} // namespace engine
