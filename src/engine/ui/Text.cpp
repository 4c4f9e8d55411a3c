/*
 * Lays out and paints text in a rectangle. Shaped turns the text, with its markup, into a
 * paragraph and keeps it in the cache; Fitted breaks that paragraph into lines for the current
 * rectangle, shrinking or cutting it as the overflow mode asks, and places them. Measuring, caret
 * queries and painting go through these two, so the work is done on demand. Reshape throws away
 * the whole cache and Refit only the fit. Paragraph measures are in ems and become canvas units
 * when multiplied by a font size.
 */
#include "engine/ui/Text.h"

#include "engine/content/Localization.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Paragraph.h"

namespace engine {
namespace {

// Stands for no limit on a width or height, so that lines do not wrap for lack of room.
constexpr float kUnbounded = 1e6f;
constexpr float kShrinkStep = 0.95f;
// How far below the size found for two lines a single line may go, as a share of that size.
constexpr float kOneLineShare = 0.8f;
/// From the middle of a line down to its baseline, in ems: half the height of a capital.
constexpr float kBaselineDrop = 0.36f;
/// The blank space above and below a line, in ems, which may stick out of the rectangle.
constexpr float kBlankLeading = 0.2f;

using Line = Paragraph::Line;

// In ems. The last line counts without spacing, as nothing follows it: three lines of scale 1 at
// spacing 1.2 make 1.2 + 1.2 + 1 = 3.4 line heights.
float HeightOf(std::span<const Line> lines, float spacing)
{
    float height = 0;
    for (const Line& line : lines)
        height += line.scale * Paragraph::kLineHeight * (&line == &lines.back() ? 1 : spacing);
    return height;
}

// Needs at least one line, as the maximum of an empty range is undefined.
float WidthOf(std::span<const Line> lines)
{
    return std::ranges::max(lines, {}, &Line::width).width;
}

// Null for a key that is empty, unknown or of another type, so that a wrong name in the markup
// leaves a gap instead of being loaded as a sprite.
Asset<Sprite> InlineSprite(AssetLibrary& assets, const std::string& key)
{
    return !key.empty() && assets.Has(key) && assets.Data(key)->type == "Sprite" ? assets.Load<Sprite>(key) : nullptr;
}

} // namespace

// The paragraph and sprites depend on the text alone and outlive a refit; the rest holds for the
// rectangle in fittedTo, and is out of date while that is empty.
struct Text::Cache {
    Paragraph paragraph;
    /// By style.
    std::vector<Asset<Sprite>> sprites{};

    std::optional<Rect> fittedTo{};
    float size = 0;
    bool truncated = false;
    std::vector<Line> lines{};
    /// The middle of each line's left end, in the object's space.
    std::vector<Vec2> starts{};
};

REGISTER_COMPONENT(Text)
REGISTER_COMPONENT(Touchable)

Text::Text() = default;
// Defined here because destroying the cache needs its complete type.
Text::~Text() = default;

const std::string& Text::GetText() const
{
    if (mKey.empty())
        return mText;
    // Looked up at first use and kept until Reshape clears it.
    if (!mLookedUp)
        mLookedUp = Object().GetWorld().Get<Localization>().Get(mKey);
    return *mLookedUp;
}

void Text::SetText(std::string text)
{
    // With a key set, the shown text comes from the key, so an equal mText does not mean that
    // nothing changes.
    if (mKey.empty() && mText == text)
        return;
    mKey.clear();
    mText = std::move(text);
    Reshape();
}

void Text::SetKey(std::string key)
{
    mKey = std::move(key);
    Reshape();
}

const std::string& Text::ShownText()
{
    return Shaped().paragraph.plainText;
}

void Text::SetFontSize(float size)
{
    if (std::exchange(mSize, size) != size)
        Refit();
}

void Text::SetAlignment(Alignment alignment)
{
    if (std::exchange(mAlign, alignment) != alignment)
        Refit();
}

void Text::SetOverflow(TextOverflow overflow)
{
    if (std::exchange(mOverflow, overflow) != overflow)
        Refit();
}

void Text::SetWrap(bool wrap)
{
    if (std::exchange(mWrap, wrap) != wrap)
        Refit();
}

void Text::SetMarkup(bool markup)
{
    if (std::exchange(mMarkup, markup) != markup)
        Reshape();
}

int Text::CharacterCount()
{
    return Shaped().paragraph.characterCount;
}

int Text::LineCount()
{
    return int(Fitted().lines.size());
}

std::u32string_view Text::ShapedCharacters()
{
    return Shaped().paragraph.characters;
}

std::vector<int> Text::LineStarts()
{
    const Cache& cache = Fitted();
    std::vector<int> starts;
    for (const Line& line : cache.lines) {
        // A line without glyphs at the end of the text has no first glyph to ask, so it starts at
        // the character count.
        const bool empty = line.first >= int(cache.paragraph.glyphs.size());
        starts.push_back(empty ? cache.paragraph.characterCount : cache.paragraph.glyphs[line.first].character);
    }
    return starts;
}

float Text::ShownFontSize()
{
    return Fitted().size;
}

bool Text::IsTruncated()
{
    return Fitted().truncated;
}

std::optional<float> Text::NaturalWidth()
{
    // Measured at the requested size, not at the one that shrinking may have led to.
    return WidthOf(Shaped().paragraph.Break(kUnbounded)) * mSize;
}

std::optional<float> Text::NaturalHeight(float width)
{
    // The width is turned into ems for breaking: 300 units at size 30 allow 10 ems a line.
    return HeightOf(Shaped().paragraph.Break(mWrap && width > 0 ? width / mSize : kUnbounded), mLineSpacing) * mSize;
}

void Text::OnFieldsChanged()
{
    Refit();
}

void Text::Reshape()
{
    mLookedUp.reset();
    mCache.reset();
    InvalidateLayout();
}

void Text::Refit()
{
    if (mCache)
        mCache->fittedTo.reset();
    InvalidateLayout();
}

Text::Cache& Text::Shaped()
{
    if (mCache)
        return *mCache;
    std::vector<StyledRun> runs = mMarkup ? ParseMarkup(GetText(), mSize) : std::vector<StyledRun>{{GetText(), {}}};
    for (StyledRun& run : runs)
        run.text = mUpper ? ToUpper(run.text) : run.text;
    World& world = Object().GetWorld();
    mCache = std::make_unique<Cache>(Cache{Paragraph(world.Get<Fonts>(), runs, mFont)});
    // Adds an entry for each style, null where there is no sprite, so that a glyph's style number
    // indexes both lists.
    for (const TextStyle& style : mCache->paragraph.styles)
        mCache->sprites.push_back(InlineSprite(world.Assets(), style.sprite));
    return *mCache;
}

Text::Cache& Text::Fitted()
{
    Cache& cache = Shaped();
    const Rect rect = GetRect().LocalRect();
    // Notes the new rectangle and compares the old one in a single step. After Refit there is no
    // old one, so the comparison fails and the lines are made again.
    if (std::exchange(cache.fittedTo, rect) == rect)
        return cache;
    // A rectangle with no length along an axis only says where the text is.
    const Vec2 room{rect.size.x > 0 ? rect.size.x : kUnbounded, rect.size.y > 0 ? rect.size.y : kUnbounded};
    // The hundredth of an em absorbs rounding, so that a rectangle exactly as wide as the text is
    // not taken for too narrow.
    const auto tooWide = [&](const Line& line) { return (line.width - 0.01f) * cache.size > room.x; };
    const auto tooTall = [&] { return (HeightOf(cache.lines, mLineSpacing) - kBlankLeading) * cache.size > room.y; };

    // Other modes get the full size as the smallest, which ends the loop below after one pass.
    // When shrinking from 40 with a minimum scale of 0.5, it tries 40, 38, 36.1 and so on down to
    // 20.
    const float smallest = mOverflow == TextOverflow::Shrink ? std::max(mSize * mMinScale, 1.0f) : mSize;
    for (cache.size = mSize;; cache.size = std::max(cache.size * kShrinkStep, smallest)) {
        cache.lines = cache.paragraph.Break(mWrap ? room.x / cache.size : kUnbounded);
        // A word split across lines counts as not fitting, so shrinking is tried before words are
        // broken.
        const bool fits = !tooTall() && std::ranges::none_of(cache.lines, [&](const Line& line) {
            return line.splitsWord || tooWide(line);
        });
        if (fits || cache.size <= smallest)
            break;
    }

    // A label that has to shrink anyway reads better a little smaller on one line than with a stray end on a second.
    if (cache.size < mSize && cache.lines.size() == 2) {
        const std::vector<Line> unwrapped = cache.paragraph.Break(kUnbounded);
        const float size = room.x / std::max(WidthOf(unwrapped), 1.0f);
        // More than one unwrapped line means that the text has breaks of its own, which stay. With
        // 200 units of room, two lines at size 20 and 11 ems unwrapped, the size becomes 18.2;
        // that is above 20 * 0.8 = 16, so one line is used.
        if (unwrapped.size() == 1 && size >= std::max(cache.size * kOneLineShare, smallest)) {
            cache.lines = unwrapped;
            cache.size = size;
        }
    }

    cache.truncated = false;
    if (mOverflow != TextOverflow::Spill) {
        const std::size_t whole = cache.lines.size();
        // The first line stays even if it is too tall by itself.
        while (cache.lines.size() > 1 && tooTall())
            cache.lines.pop_back();
        for (Line& line : cache.lines) {
            // When lines were dropped, the last one left is shortened even if it fits, to show
            // that text is missing.
            if (tooWide(line) || (&line == &cache.lines.back() && cache.lines.size() < whole)) {
                cache.paragraph.Shorten(line, room.x / cache.size);
                cache.truncated = true;
            }
        }
    }
    PlaceLines(cache, rect);
    return cache;
}

void Text::PlaceLines(Cache& cache, const Rect& rect) const
{
    const Vec2 share = SpareShare(mAlign);
    // The alignment's share of the spare height goes above the text, and likewise of the spare
    // width to its left: a line of 120 in a width of 200 with share 0.5 starts 40 in. Where text
    // is larger than the rectangle the spare room is negative, and it sticks out by the same
    // shares.
    float top = rect.Max().y - (rect.size.y - HeightOf(cache.lines, mLineSpacing) * cache.size) * share.y;
    cache.starts.clear();
    for (const Line& line : cache.lines) {
        const float height = line.scale * Paragraph::kLineHeight * cache.size;
        cache.starts.emplace_back(rect.min.x + (rect.size.x - line.width * cache.size) * share.x, top - height / 2);
        top -= height * mLineSpacing;
    }
}

Rect Text::CaretRect(int character)
{
    const Cache& cache = Fitted();
    const std::vector<Paragraph::Glyph>& glyphs = cache.paragraph.glyphs;
    // The first glyph at or after the character, so a character without a glyph of its own gets
    // the place of the next one. Past the end of the text this is the glyph count.
    const auto glyph =
        int(std::ranges::lower_bound(glyphs, character, {}, &Paragraph::Glyph::character) - glyphs.begin());
    std::size_t row = 0;
    // Takes the last line that starts at or before the glyph, so a caret at a wrap stands at the
    // start of the lower line.
    while (row + 1 < cache.lines.size() && cache.lines[row + 1].first <= glyph)
        ++row;
    Vec2 pen = cache.starts[row];
    // Stops at the line's end, so a character that was cut off puts the caret after the last glyph
    // that is left.
    for (int i = cache.lines[row].first; i < std::min(glyph, cache.lines[row].end); ++i)
        pen.x += glyphs[i].advance * cache.size;
    const float height = Paragraph::kLineHeight * cache.size;
    return {{pen.x, pen.y - height / 2}, {0, height}};
}

int Text::CharacterAt(Vec2 localPoint)
{
    const Cache& cache = Fitted();
    // Picks the line whose middle is nearest in height, so points above or below the text count
    // for the first or last line.
    const auto start =
        std::ranges::min_element(cache.starts, {}, [&](Vec2 one) { return std::abs(one.y - localPoint.y); });
    const Line& line = cache.lines[start - cache.starts.begin()];
    float pen = start->x;
    for (int i = line.first; i < line.end; ++i) {
        const Paragraph::Glyph& glyph = cache.paragraph.glyphs[i];
        const bool endsLine = i + 1 == line.end && &line != &cache.lines.back();
        // The left half of a glyph stands for the place before it, the right half for the place
        // after. The last glyph of any line but the final one takes everything to its right too,
        // since the place after it belongs to the next line.
        if (endsLine || localPoint.x < pen + glyph.advance * cache.size / 2)
            return glyph.character;
        pen += glyph.advance * cache.size;
    }
    return cache.paragraph.characterCount;
}

void Text::Paint(UiMesh& mesh, float pixelsPerUnit)
{
    if (mColor.a <= 0 || GetText().empty())
        return;
    // Later layers cover earlier ones, so the face comes last.
    if (mShadow > 0)
        PaintLayer(mesh, pixelsPerUnit, PaintedLayer::Shadow);
    if (mOutline > 0)
        PaintLayer(mesh, pixelsPerUnit, PaintedLayer::Outline);
    PaintLayer(mesh, pixelsPerUnit, PaintedLayer::Face);
}

void Text::PaintLayer(UiMesh& mesh, float pixelsPerUnit, PaintedLayer layer)
{
    const Cache& cache = Fitted();
    const Paragraph& paragraph = cache.paragraph;
    const Fonts& fonts = Object().GetWorld().Get<Fonts>();
    GlyphAtlas& atlas = Object().GetWorld().Get<GlyphAtlas>();
    const bool isFace = layer == PaintedLayer::Face;
    // The text's alpha fades all inks and sprites through this one factor; mColor is therefore
    // made opaque below, or its alpha would count twice.
    const Color fading = Color::White().WithAlpha(mColor.a);

    const auto paintGlyph = [&](const ShapedGlyph& glyph, const TextStyle& style, Vec2 pen) {
        const bool colored = fonts.IsColored(glyph.id);
        // Coloured glyphs keep their own colours, and have neither shadow nor outline.
        if (colored && !isFace)
            return;
        const float size = cache.size * style.scale;
        // In ems relative to the requested size, so the outline shrinks along with the text: 3
        // units at size 30 are 0.1 em. The shadow is grown by the outline as well, to match the
        // outlined shape.
        const float growth = (isFace ? 0 : mOutline / mSize) + (style.bold ? Paragraph::kBoldGrowth : 0);
        const GlyphAtlas::Entry entry = atlas.Find(glyph.id, size * pixelsPerUnit, growth);
        const Color ink = !isFace   ? mOutlineColor
                          : colored ? Color::White()
                                    : style.color.value_or(mColor.WithAlpha(1));
        mesh.Use(&atlas.GetTexture());
        mesh.AddQuad({pen + (glyph.offset + entry.place.min) * size, entry.place.size * size}, entry.uv, ink * fading);
    };
    const auto paintSprite = [&](const Sprite& sprite, const TextStyle& style, Vec2 pen) {
        const float side = Paragraph::kSpriteSize * cache.size * style.scale;
        // The longer side gets the full length and the shape is kept: 64 by 32 with a side of 20
        // becomes 20 by 10.
        const Vec2 size = sprite.size * side / std::max(sprite.size.x, sprite.size.y);
        // The pen is on the baseline, so the sprite is raised by half a capital's height to be
        // centred on the capitals beside it.
        const Vec2 center = pen + Vec2(side / 2, kBaselineDrop * cache.size * style.scale);
        mesh.Use(sprite.texture.get());
        mesh.AddQuad({center - size * 0.5f, size}, {{0, 0}, {1, 1}}, fading);
    };

    for (std::size_t row = 0; row < cache.lines.size(); ++row) {
        const Line& line = cache.lines[row];
        // The shadow is the same text painted lower by mShadow, which shrinks with the font size.
        const float drop = kBaselineDrop * line.scale + (layer == PaintedLayer::Shadow ? mShadow / mSize : 0);
        Vec2 pen = cache.starts[row] - Vec2(0, drop * cache.size);
        for (const Paragraph::Glyph& glyph : std::span(paragraph.glyphs).subspan(line.first, line.end - line.first)) {
            const TextStyle& style = paragraph.styles[glyph.style];
            if (style.sprite.empty() && !glyph.isSpace)
                paintGlyph(glyph, style, pen);
            else if (cache.sprites[glyph.style] && isFace)
                paintSprite(*cache.sprites[glyph.style], style, pen);
            // Spaces and glyphs whose sprite is missing paint nothing but still take up their
            // width, so the text stays where Fitted measured it.
            pen.x += glyph.advance * cache.size;
        }
        if (line.hasEllipsis)
            paintGlyph(paragraph.ellipsis, {}, pen);
    }
}

} // namespace engine
