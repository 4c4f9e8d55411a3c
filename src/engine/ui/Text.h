#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Fonts.h"

namespace engine {

/// What a text does when it is too long for its rectangle. `Shrink` ends in an ellipsis once it is at its smallest.
enum class TextOverflow { Shrink, Ellipsis, Spill };
BOOST_DESCRIBE_ENUM(TextOverflow, Shrink, Ellipsis, Spill)

/// A label. With a key it shows that string in the selected language, and follows changes of language.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const;
    /// Drops the key.
    void SetText(std::string text);
    const std::string& Key() const { return mKey; }
    void SetKey(std::string key);
    /// As the player reads it: without markup, and in capitals if so set.
    const std::string& ShownText();

    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    void SetOverflow(TextOverflow overflow);
    void SetWrap(bool wrap);
    /// Switch it off for what players have written.
    void SetMarkup(bool markup);

    int CharacterCount();

    /// At the full font size: unwrapped, and wrapped to its present width.
    float PreferredWidth() { return *NaturalWidth(); }
    float PreferredHeight() { return *NaturalHeight(GetRect().Width()); }
    int LineCount();
    /// The characters as shaped, markup taken out, and where each shown line begins among them.
    std::u32string_view ShapedCharacters();
    std::vector<int> LineStarts();
    /// The size after shrinking to fit.
    float ShownFontSize();
    /// Some of it was replaced by an ellipsis.
    bool IsTruncated();

    /// The place before a character, as a line with no width, in the object's space.
    Rect CaretRect(int character);
    int CharacterAt(Vec2 localPoint);

    void Paint(UiMesh& mesh, float pixelsPerUnit) override;
    std::optional<float> NaturalWidth() override;
    std::optional<float> NaturalHeight(float width) override;
    void OnFieldsChanged() override;
    /// Looks the key up and shapes the text anew, after a change of language or fonts.
    void Reshape();

private:
    struct Cache;
    enum class PaintedLayer { Shadow, Outline, Face };

    Cache& Shaped();
    Cache& Fitted();
    void Refit();
    void PlaceLines(Cache& cache, const Rect& rect) const;
    void PaintLayer(UiMesh& mesh, float pixelsPerUnit, PaintedLayer layer);

    std::string mText;
    StringKey mKey;
    Typeface mFont = Typeface::Body;
    float mSize = 26;
    /// The smallest that `Shrink` makes it, as a share of the size.
    float mMinScale = 0.5f;
    Alignment mAlign = Alignment::Center;
    TextOverflow mOverflow = TextOverflow::Shrink;
    bool mWrap = true;
    bool mUpper = false;
    bool mMarkup = true;
    float mLineSpacing = 1;
    float mOutline = 0;
    Color mOutlineColor = Color::FromHex(0x2a1745);
    /// How far the outline is repeated below, as a hard shadow.
    float mShadow = 0;

    mutable std::optional<std::string> mLookedUp;
    std::unique_ptr<Cache> mCache;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (),
                         (mText, mKey, mFont, mSize, mMinScale, mAlign, mOverflow, mWrap, mUpper, mMarkup, mLineSpacing,
                          mOutline, mOutlineColor, mShadow))
};

/// A text that catches the pointer, which texts do not. With no text it draws nothing: an invisible touch area.
class Touchable final : public Text {
public:
    bool CatchesPointer() const override { return true; }
};
BOOST_DESCRIBE_STRUCT(Touchable, (Text), ())

} // namespace engine
