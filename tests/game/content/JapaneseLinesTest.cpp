#include "engine/content/Localization.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/Paragraph.h"
#include "support/PackedContentTest.h"

namespace engine {
namespace {

using JapaneseLines = PackedContentTest;

/// Words of the shipped texts that the break dictionary cuts in two, each found in a text at least once.
constexpr std::u32string_view kWholeWords[] = {
    U"ください", U"お客さん", U"お心当たり", U"ご連絡",   U"ご視聴",   U"ごほうび", U"ありがとうございました",
    U"わたあめ", U"くすぐり", U"できません", U"しました", U"されて",   U"しょう",   U"使おう",
    U"撃とう",   U"遊ぼう",   U"進もう",     U"くわしく", U"ねらおう", U"バスター", U"お楽しみ",
};

TEST_F(JapaneseLines, NoShippedTextMayBreakALineInsideAWord)
{
    std::set<std::u32string_view> met;
    for (const std::string& key : {StringTable::BuiltInKey("ja"), StringTable::DownloadedKey("ja")}) {
        for (const auto& [name, written] : world.Assets().Load<StringTable>(key)->texts) {
            const std::u32string text = Utf8::Decode(written);
            const Paragraph paragraph(world.Get<Fonts>(), {{written, {}}}, Typeface::Body);
            std::vector<bool> mayBreak(text.size() + 1);
            for (const Paragraph::Glyph& glyph : paragraph.glyphs)
                mayBreak[glyph.character] = mayBreak[glyph.character] || glyph.mayBreak;
            for (const std::u32string_view word : kWholeWords) {
                for (auto at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
                    met.insert(word);
                    for (std::size_t inside = at + 1; inside < at + word.size(); ++inside) {
                        EXPECT_FALSE(mayBreak[inside]) << name << " may break \"" << Utf8::Encode(word) << "\" after "
                                                       << Utf8::Encode(word.substr(0, inside - at));
                    }
                }
            }
        }
    }
    EXPECT_EQ(met.size(), std::size(kWholeWords)) << "a word of the list is in no text any more";
}

} // namespace
} // namespace engine
