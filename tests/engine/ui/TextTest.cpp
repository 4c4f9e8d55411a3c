/*
 * Text is followed from its written form to its glyphs: markup is parsed into styled runs, lines
 * are broken, a label shrinks to fit its rectangle, and missing glyphs come from other fonts. Some
 * tests go through a Text on a canvas, while others call ParseMarkup, Paragraph, FindLineBreaks or
 * Fonts directly. The line break rules for Japanese need no world and so are checked without the
 * fixture.
 */
#include "engine/content/Localization.h"
#include "engine/core/Utf8.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/text/Paragraph.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, MarkupIsReadAndAnythingElseIsShownAsWritten)
{
    Show("Label: {Text: {}}");
    Text& label = Find<Text>("Label");
    // A tag left open is accepted and a closing tag with no opening one vanishes. A colour or tag
    // that is not known stays in the text, as does a lone bracket, but a known tag for a missing
    // sprite shows nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#ff0000>b</color><b>c</b><size=50%>d</size>", "abcd"},
        {"10<color=#00FF00>+5", "10+5"},
        {"a<br>b</color>", "a\nb"},
        {"1 < 2 <<b>3 > <color=nope> <link=x> <", "1 < 2 <3 > <color=nope> <link=x> <"},
        {"<sprite=missing>5", "5"},
    };
    for (const auto& [written, shown] : cases) {
        label.SetText(written);
        EXPECT_EQ(label.ShownText(), shown);
    }
    label.SetMarkup(false);
    // This is still the last text of the loop, now shown with its tag.
    EXPECT_EQ(label.ShownText(), "<sprite=missing>5");

    const std::vector<StyledRun> runs = ParseMarkup("<color=#ff0000>a<size=10><color=#0000ff>b</color>c", 20);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].style.color, Color::FromHex(0x0000ff));
    // Closing the inner colour brings back the red around it, while the size, never closed, still
    // applies. It is held relative to the base size: 10 / 20 = 0.5.
    EXPECT_EQ(runs[2].style, (TextStyle{Color::FromHex(0xff0000), 0.5f, false, {}}));
}

TEST_F(TextTest, LinesBreakBetweenWordsAndJapaneseKeepsItsPunctuation)
{
    // Widths are in ems, and a kana or kanji takes one. Six characters of the second text would
    // fit, but the next line would then begin with the full stop, so the break moves back to the
    // phrase before. Spaces and line breaks stay with the line they end, a final line break opens
    // an empty line, and a width too small for anything still takes one character.
    const struct {
        const char* text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        {"plush toy fair", 5, {"plush toy ", "fair"}},
        {"景品を集める。次へ", 6, {"景品を", "集める。次へ"}},
        {"景品コレクター", 6, {"景品", "コレクター"}},
        {"a\n\nb\n", 9, {"a\n", "\n", "b\n", ""}},
        {"WWW", 0.1f, {"W", "W", "W"}},
    };
    for (const auto& c : cases) {
        const Paragraph paragraph(world.Get<Fonts>(), {{c.text, {}}}, Typeface::Body);
        std::vector<std::string> lines;
        // A line holds positions in characters, not bytes, so the text is decoded before it is
        // cut.
        for (const Paragraph::Line& line : paragraph.Break(c.ems))
            lines.push_back(Utf8::Encode(Utf8::Decode(c.text).substr(line.first, line.end - line.first)));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(JapaneseBreaks, NoLineBeginsWithAVerbsAuxiliaryOrSecondVerbASuffixOrAfterAPrefixOrInALoanword)
{
    // A bar marks a place where no line may begin, and a caret one where it still may.
    const char* const cases[] = {
        "受け取って|ください",
        "料金はかかって|います",
        "ログインし|直して",
        "受け|取って",
        "引き|続き",
        "くすぐり|屋",
        "再|設定",
        "再設定|用の",
        "お|心当たり",
        "ジェムを^使って",
        "景品を^集める",
        "フレンドの^ロビー",
        // Loanwords, suffixes and prefixes beside kanji, and the breaks between words that stay.
        "ダウン|ロード",
        "障害|物を",
        "確認|済み",
        "ダウンロード|済みの",
        "整備|中です",
        "何|倍にも",
        "ポイントが満|タン",
        "ラウンドで^ど|真ん中に",
        "クモの巣^バスター",
        "3回^当てる",
        // A loanword before a word of kana, and what it carries.
        "ゾンビ^くすぐり|屋",
        "ログイン|する",
        "コピー|しました",
        "ゾンビを^たおす",
        // A prefix stays with its number, or the place for one.
        "あと^約|12分で",
        "あと^約|{0}分で",
        "これまでの^全|試合",
        "ヒット^最多",
        "通信^環境を",
    };
    for (const std::string written : cases) {
        std::u32string text;
        std::map<std::size_t, bool> expected;
        for (const char32_t character : Utf8::Decode(written)) {
            if (character == U'|' || character == U'^')
                expected[text.size()] = character == U'^';
            else
                text += character;
        }
        const std::vector<bool> breaks = FindLineBreaks(text);
        for (const auto& [at, mayBreak] : expected)
            EXPECT_EQ(breaks[at], mayBreak) << written;
    }
}

TEST_F(TextTest, ALongWordShrinksRatherThanSplitsAndThenEndsInAnEllipsis)
{
    Show("Label: {RectTransform: {size: [200, 40]}, Text: {size: 30, text: Einstellungsmenü}}");
    Text& label = Find<Text>("Label");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_LT(label.ShownFontSize(), 30);
    EXPECT_FALSE(label.IsTruncated());
    label.SetText(std::string(200, 'W'));
    // The text shrinks no further than half its size of 30; what still does not fit is cut.
    EXPECT_EQ(label.ShownFontSize(), 15);
    EXPECT_TRUE(label.IsTruncated());
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilCodeSetsTheText)
{
    assets.Add("locales", "{type: LocaleList, locales: [{code: en}, {code: de}]}");
    for (const auto& [code, text] : {std::pair{"en", "Size"}, {"de", "Größe"}}) {
        // The table is a flat list in which each key is followed by its text.
        Value table = Value::List();
        table.Append("Size");
        table.Append(text);
        assets.Add({StringTable::BuiltInKey(code), "", "StringTable", table, {}});
    }
    Localization& languages = world.Get<Localization>();
    languages.SelectLocale("en");
    Show("Label: {Text: {key: Size, upper: true}}");
    Text& label = Find<Text>("Label");
    EXPECT_EQ(label.ShownText(), "SIZE");
    // The label is switched off while the language changes and must still have the new text.
    label.Object().SetActive(false);
    languages.SelectLocale("de");
    // Upper case makes the text longer, since ß becomes SS.
    EXPECT_EQ(label.ShownText(), "GRÖSSE");
    label.SetText("Ann");
    languages.SelectLocale("en");
    // Setting the text has cut the label's tie to its key, so the change of language leaves it
    // alone.
    EXPECT_EQ(label.GetText(), "Ann");
}

TEST_F(TextTest, MissingGlyphsComeFromTheFallbacksInTheirOrder)
{
    Fonts& fonts = world.Get<Fonts>();
    const std::vector<ShapedGlyph> glyphs = fonts.Shape(U"a直👍🏽", Typeface::Body);
    // The string has four code points, but the thumb and its skin tone join into one glyph.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_TRUE(fonts.IsColored(glyphs[2].id));
    fonts.SetFallbackOrder({"NotoColorEmoji", "NotoSansJP", "NotoSansSC"});
    // Japanese now comes before Chinese in the order, and the two fonts draw this character
    // differently.
    EXPECT_NE(fonts.Shape(U"直", Typeface::Body).front().id.index, glyphs[1].id.index);
}

} // namespace
} // namespace engine
