#pragma once

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

namespace engine {

/// For each character, and the end, whether a line may begin there: between words, and in Japanese between phrases.
std::vector<bool> FindLineBreaks(std::u32string_view text);
/// On by default: Japanese lines also keep to the rules that keep words whole where the phrase breaks alone would
/// split them. Off, only the phrase breaks count, which a test compares against.
void KeepJapaneseWordsWhole(bool keep);

/// A shaped text that can be broken into lines at any width. Lengths are in ems, so one shaping serves every size.
class Paragraph {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kSpriteSize = 1.15f;
    /// The faces are bold already, so bold text is thickened by this much on every side.
    static constexpr float kBoldGrowth = 0.02f;

    struct Glyph : ShapedGlyph {
        int style = 0;
        /// A line may begin here.
        bool mayBreak = false;
        bool isSpace = false;
        bool isNewline = false;
    };
    struct Line {
        int first = 0;
        int end = 0;
        /// Without the spaces at its end.
        float width = 0;
        float scale = 1;
        bool splitsWord = false;
        bool hasEllipsis = false;
    };

    Paragraph(Fonts& fonts, const std::vector<StyledRun>& runs, Typeface typeface);

    /// There is always at least one.
    std::vector<Line> Break(float width) const;
    /// Ends the line in an ellipsis within the width.
    void Shorten(Line& line, float width) const;

    std::string plainText;
    /// With one character for each inline sprite.
    std::u32string characters;
    int characterCount = 0;
    std::vector<TextStyle> styles;
    std::vector<Glyph> glyphs;
    ShapedGlyph ellipsis;

private:
    Line MakeLine(int first, int end) const;
};

} // namespace engine
