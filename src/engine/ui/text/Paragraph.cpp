#include "engine/ui/text/Paragraph.h"

#include "engine/core/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

/// A line that is exactly as wide as its room must not wrap for a rounding error.
constexpr float kTolerance = 0.002f;
/// The heading face's own space is so narrow that outlined words would run together.
constexpr float kLeastSpaceEms = 0.27f;

bool IsHiragana(char32_t character)
{
    return character >= U'\u3041' && character <= U'\u3096';
}

bool IsKanji(char32_t character)
{
    return (character >= U'\u4e00' && character <= U'\u9fff') || character == U'\u3005';
}

bool IsKatakana(char32_t character)
{
    return character >= U'\u30a1' && character <= U'\u30fc' && character != U'\u30fb';
}

constexpr std::u32string_view kParticles = U"はがをにでともへやてかよねの";
// The particles that mark a noun's case, which may follow a suffix.
constexpr std::u32string_view kCaseParticles = U"はがをにでともへやの";

bool BeginsNumber(char32_t character)
{
    return (character >= U'0' && character <= U'9') || (character >= U'\uff10' && character <= U'\uff19') ||
           character == U'{';
}

/// Whether the character before `at` is a prefix of the word that begins there: an honorific ("お|客さん"), a
/// prefix of a number or of the placeholder that stands for one ("約|{0}分", "第|3", "全|10回"), the emphatic ど
/// where it does not end a word of kana ("ど|真ん中", but "など", "けど"), or a lone kanji before a kanji or a
/// short katakana ending ("何|倍", "満|タン"; a counter after a number ends its word, as in "3回|プレイ").
bool FollowsPrefix(std::u32string_view text, std::size_t at)
{
    static constexpr std::u32string_view kPrefixes = U"おご御再";
    static constexpr std::u32string_view kNumberPrefixes = U"約第全計";
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    if (kPrefixes.find(before) != std::u32string_view::npos)
        return IsHiragana(after) || IsKanji(after);
    if (kNumberPrefixes.find(before) != std::u32string_view::npos && BeginsNumber(after))
        return at < 2 || !IsKanji(text[at - 2]);
    const bool startsWord =
        at < 2 || !IsHiragana(text[at - 2]) || kParticles.find(text[at - 2]) != std::u32string_view::npos;
    if (before == U'ど')
        return startsWord && IsKanji(after);
    const bool afterNumber = at >= 2 && ((text[at - 2] >= U'0' && text[at - 2] <= U'9') || text[at - 2] == U'}');
    if (!IsKanji(before) || (at >= 2 && IsKanji(text[at - 2])) || afterNumber)
        return false;
    std::size_t katakana = at;
    while (katakana < text.size() && IsKatakana(text[katakana]))
        ++katakana;
    return IsKanji(after) || (katakana > at && katakana - at <= 2);
}

/// Whether a word of kana begins after a loanword, where the dictionary may not see it begin ("ゾンビ|くすぐり屋"):
/// the kana after a loanword are mostly what it carries, a particle, a form of する or だ or an ending ("ゾンビを",
/// "ログインする", "コピーしました", "ヤバい", "サボる"), which stay with it.
bool BeginsWordAfterLoanword(std::u32string_view text, std::size_t at)
{
    static constexpr std::u32string_view kCarried =
        U"はがをにでともへやのねよかなだすしさせぞぜわいらりるれろんっぁぃぅぇぉゃゅょゎゝゞ";
    static constexpr std::u32string_view kCarriedWords[] = {U"まで",   U"くらい", U"ぐらい", U"だけ", U"ほど",
                                                            U"ばかり", U"たち",   U"みたい", U"ごと", U"じゃ"};
    if (!IsKatakana(text[at - 1]) || !IsHiragana(text[at]) || kCarried.find(text[at]) != std::u32string_view::npos)
        return false;
    const std::u32string_view rest = text.substr(at);
    return std::ranges::none_of(kCarriedWords, [&](std::u32string_view word) { return rest.starts_with(word); });
}

/// The dictionary behind the phrase rules splits many words that are written in kana ("くだ|さい", "お客|さん",
/// "使|おう"). A phrase that begins with hiragana follows a particle or punctuation, and prefixes belong to the word
/// after them. A phrase may still not begin with an auxiliary of the verb before it ("して|ください",
/// "かかって|いません", "し|直す"), with the second verb of a compound ("受け|取る", "引き|続き"), nor with a suffix
/// ("くすぐり|屋", "再設定|用", "確認|済み", or a lone kanji with a particle or nothing after it, as in "障害|物を" and
/// "整備|中で"; a lone kanji with its own kana is a word, as in "3回|当てる"). A run of katakana is one loanword
/// ("ダウンロード"). Breaks between two longer runs stay, so that a long compound still has places to break.
bool SplitsJapaneseWord(std::u32string_view text, std::size_t at)
{
    // The kana that end the stem of a verb before another verb, but for the particles among them.
    static constexpr std::u32string_view kStemEndings = U"いきしちひみりぎじびぴえけせめれげぜべぺ";
    static constexpr std::u32string_view kSuffixes = U"屋用済";
    static constexpr std::u32string_view kPunctuation = U"!),.?…";
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    if ((IsKatakana(before) && IsKatakana(after)) || FollowsPrefix(text, at))
        return true;
    const char32_t next = at + 1 < text.size() ? text[at + 1] : U'\0';
    const bool suffixKanji = IsKanji(after) && !IsKanji(next) &&
                             (!IsHiragana(next) || kCaseParticles.find(next) != std::u32string_view::npos);
    if (suffixKanji && (IsKanji(before) || IsKatakana(before)))
        return true;
    const bool afterPunctuation = before <= U' ' || kPunctuation.find(before) != std::u32string_view::npos ||
                                  (before >= U'\u3000' && before <= U'\u303f') || before >= U'\uff00';
    if (afterPunctuation)
        return false;
    const bool afterParticle = kParticles.find(before) != std::u32string_view::npos;
    if (text.substr(at).starts_with(U"くださ") || ((before == U'て' || before == U'で') && after == U'い') ||
        (before == U'し' && after == U'直'))
        return true;
    const bool compoundVerb =
        at >= 2 && IsKanji(text[at - 2]) && kStemEndings.find(before) != std::u32string_view::npos && IsKanji(after);
    if (compoundVerb)
        return true;
    if (kSuffixes.find(after) != std::u32string_view::npos)
        return !afterParticle;
    return IsHiragana(after) && !afterParticle && !BeginsWordAfterLoanword(text, at);
}

bool gKeepJapaneseWordsWhole = true;

} // namespace

void KeepJapaneseWordsWhole(bool keep)
{
    gKeepJapaneseWordsWhole = keep;
}

std::vector<bool> FindLineBreaks(std::u32string_view text)
{
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        // Japanese breaks between phrases, not inside words. Scripts with spaces keep the usual rules.
        const icu::Locale rules("ja@lb=strict;lw=phrase");
        return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance(rules, status));
    }();
    std::vector<bool> breaks(text.size() + 1);
    if (!breaker)
        return breaks;
    const bool keepWords = gKeepJapaneseWordsWhole;
    const auto utf16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int(text.size()));
    breaker->setText(utf16);
    int character = 0;
    for (int from = breaker->first(), to = breaker->next(); to != icu::BreakIterator::DONE;
         from = std::exchange(to, breaker->next())) {
        character += utf16.countChar32(from, to - from);
        const bool refused = keepWords && character < int(text.size()) && SplitsJapaneseWord(text, character);
        breaks[character] = !refused;
        // A line may begin with the prefix instead, where nothing forbids that ("で|ど真ん中").
        if (refused && character >= 2 && FollowsPrefix(text, character) && !SplitsJapaneseWord(text, character - 1))
            breaks[character - 1] = true;
    }
    for (std::size_t at = 1; keepWords && at < text.size(); ++at)
        breaks[at] = breaks[at] || BeginsWordAfterLoanword(text, at);
    return breaks;
}

Paragraph::Paragraph(Fonts& fonts, const std::vector<StyledRun>& runs, Typeface typeface)
    : ellipsis(fonts.Shape(U"…", typeface).front())
{
    std::u32string text;
    for (const StyledRun& run : runs) {
        const std::u32string characters = Utf8::Decode(run.text);
        const int style = int(styles.size());
        styles.push_back(run.style);
        if (run.style.sprite.empty()) {
            for (const ShapedGlyph& shaped : fonts.Shape(characters, typeface))
                glyphs.push_back({shaped, style});
            plainText += run.text;
        } else {
            for (int i = 0; i < int(characters.size()); ++i)
                glyphs.push_back({{{}, i, kSpriteSize, {}}, style});
        }
        for (auto glyph = glyphs.rbegin(); glyph != glyphs.rend() && glyph->style == style; ++glyph) {
            glyph->character += int(text.size());
            glyph->advance = (glyph->advance + (run.style.bold ? 2 * kBoldGrowth : 0)) * run.style.scale;
        }
        text += characters;
    }
    characterCount = int(text.size());
    characters = text;

    const std::vector<bool> breaks = FindLineBreaks(text);
    int previous = -1;
    for (Glyph& glyph : glyphs) {
        const char32_t character = text[glyph.character];
        glyph.mayBreak = std::exchange(previous, glyph.character) != glyph.character && breaks[glyph.character];
        glyph.isNewline = character == U'\n';
        glyph.isSpace = character <= U' ' || character == U'\u3000';
        if (character < U' ')
            glyph.advance = 0;
        else if (character == U' ')
            glyph.advance = std::max(glyph.advance, kLeastSpaceEms * styles[glyph.style].scale);
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const
{
    std::vector<Line> lines;
    int first = 0;
    int lastBreak = 0;
    float used = 0;
    for (int i = 0; i < int(glyphs.size()); ++i) {
        const Glyph& glyph = glyphs[i];
        lastBreak = glyph.mayBreak ? i : lastBreak;
        used += glyph.advance;
        const bool overflows = used > width + kTolerance && !glyph.isSpace && i > first;
        if (!overflows && !glyph.isNewline)
            continue;
        const bool splitsWord = overflows && lastBreak <= first;
        const int end = glyph.isNewline ? i + 1 : splitsWord ? i : lastBreak;
        lines.push_back(MakeLine(first, end));
        lines.back().splitsWord = splitsWord;
        first = end;
        i = end - 1;
        used = 0;
    }
    lines.push_back(MakeLine(first, int(glyphs.size())));
    return lines;
}

void Paragraph::Shorten(Line& line, float width) const
{
    while (line.end > line.first && (line.width + ellipsis.advance > width || glyphs[line.end - 1].isSpace))
        line = MakeLine(line.first, line.end - 1);
    line.width += ellipsis.advance;
    line.hasEllipsis = true;
}

Paragraph::Line Paragraph::MakeLine(int first, int end) const
{
    Line line{first, end, 0, first == end ? 1.0f : 0.0f};
    float pen = 0;
    for (int i = first; i < end; ++i) {
        pen += glyphs[i].advance;
        line.width = glyphs[i].isSpace ? line.width : pen;
        line.scale = std::max(line.scale, styles[glyphs[i].style].scale);
    }
    return line;
}

} // namespace engine
