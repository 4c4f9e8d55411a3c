/*
 * Turns the HTML of a page into a flat list of pieces to draw and areas to click, with litehtml
 * doing the layout. The text is first rewritten so that phrases of wide characters sit in boxes of
 * their own, then parsed into a document that reports to a `Recorder`. Rendering asks the recorder
 * for fonts, text widths and picture sizes; drawing then makes it append pieces from back to
 * front. Links are read from the element tree at the end, since elements have no place before
 * rendering. Font handles point into the recorder, which therefore has to outlive the document.
 */
#include "engine/web/HtmlLayout.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/Paragraph.h"

#include <deque>
#include <ranges>

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

namespace engine {
namespace {

namespace html = litehtml;

constexpr const char* kDefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, form, center, figure,
article, aside, section, header, footer, main, nav { display: block }
head, title, meta, link, style, script, template { display: none }
body { margin: 20px; color: #2a1745 }
p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
ul, ol, dd, blockquote { padding-left: 40px }
li { display: list-item }
ol { list-style-type: decimal }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: 0.7em 0 }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
b, strong, th { font-weight: bold }
a { color: #1a62d6; text-decoration: underline }
hr { border-top: 2px solid #a59fb8 }
pre { white-space: pre }
center, th { text-align: center }
br { display: block }
img { display: inline-block }
table { display: table; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px }
)";

constexpr int kDefaultFontSize = 22;
// The `bold` of the styles above is 700 in CSS and gets the heading face; normal text, at 400,
// gets the body face.
constexpr int kBoldWeight = 600;
// A share of the font size, like the x-height below. The underline's thickness is in page pixels
// and stays the same at every size.
constexpr float kAscent = 0.95f;
constexpr float kXHeight = 0.5f;
constexpr float kUnderlineThickness = 1.5f;

/// Keeps the length of any text, as tags are found by position.
std::string AsciiLower(std::string_view text)
{
    // Bytes outside A to Z pass through unchanged, so UTF-8 sequences survive.
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

/// Where Japanese, Chinese and the full-width forms begin.
constexpr char32_t kFirstWideCharacter = U'\u3000';

/// Adds the text with each phrase of wide characters kept from breaking, as a box of its own. The layout library would
/// break a line at either side of any kanji and nowhere between kana, which splits words; the game's own texts break
/// between phrases.
void KeepPhrasesWhole(std::string_view text, std::string& html)
{
    // In UTF-8, U+3000 is e3 80 80, and later characters start with e3 or more. Continuation bytes
    // end at bf, so they never match. Text without wide characters is thus copied without being
    // decoded.
    if (std::ranges::none_of(text, [](unsigned char byte) { return byte >= 0xe3; })) {
        html.append(text);
        return;
    }
    const std::u32string characters = Utf8::Decode(text);
    // No line begins among the letters and digits of a character reference such as "&amp;", so it stays whole.
    const std::vector<bool> breaks = FindLineBreaks(characters);
    // `first = end++` starts the next phrase where this one ended and puts `end` one further, so
    // no phrase is empty. With five characters and a break at 3, the phrases are 0 to 3 and 3 to
    // 5.
    for (std::size_t first = 0, end = 1; first < characters.size(); first = end++) {
        while (end < characters.size() && !breaks[end])
            ++end;
        const std::u32string_view phrase = std::u32string_view(characters).substr(first, end - first);
        // One wide character is enough to box the whole phrase. A phrase of a single character
        // cannot be split, so it needs no box.
        const bool wide = std::ranges::any_of(phrase, [](char32_t c) { return c >= kFirstWideCharacter; });
        html += wide && phrase.size() > 1
                    ? fmt::format(R"(<span style="display: inline-block">{}</span>)", Utf8::Encode(phrase))
                    : Utf8::Encode(phrase);
    }
}

/// The page with its phrases kept whole, in the text between the tags of its body.
std::string WithPhrasesKeptWhole(std::string_view page)
{
    // What these elements hold is not parsed as markup, so a span added there would become part of
    // the style sheet, script or visible text.
    static constexpr std::string_view kRawTexts[] = {"style", "script", "title", "textarea"};
    std::string html;
    html.reserve(page.size());
    for (std::size_t at = 0; at < page.size();) {
        // Without another tag, `find` gives `npos`, which `min` turns into the end of the page.
        const std::size_t tag = std::min(page.find('<', at), page.size());
        KeepPhrasesWhole(page.substr(at, tag - at), html);
        if (tag == page.size())
            break;
        // A comment may have `>` inside it, so it is followed to its `-->`.
        const bool comment = page.substr(tag).starts_with("<!--");
        std::size_t end = comment ? page.find("-->", tag) : page.find('>', tag);
        // Moves past the closing characters, 3 for a comment and 1 for a tag. A tag that is never
        // closed takes in the rest of the page, copied as it is.
        end = end == std::string_view::npos ? page.size() : end + (comment ? 3 : 1);
        html.append(page.substr(tag, end - tag));
        at = end;

        // The name runs up to a space, slash or bracket. For a closing tag the slash comes at
        // once, so the name is empty and matches none of the raw texts.
        const std::string name = AsciiLower(page.substr(tag + 1, page.find_first_of(" \t\r\n/>", tag + 1) - tag - 1));
        if (std::ranges::find(kRawTexts, name) != std::end(kRawTexts)) {
            // Copies the raw text up to its closing tag, or to the end of the page if there is
            // none. The closing tag itself is left for the next turn of the loop. The position
            // found in the lowered copy is valid in the page because lowering keeps the length.
            const std::size_t close = std::min(AsciiLower(page.substr(at)).find("</" + name), page.size() - at);
            html.append(page.substr(at, close));
            at += close;
        }
    }
    return html;
}

Color ColorOf(const html::web_color& color)
{
    // Packs the three channels as 0xRRGGBB and brings alpha from 0–255 to 0–1.
    return Color::FromHex(color.red << 16 | color.green << 8 | color.blue, float(color.alpha) / 255);
}

Rect RectOf(const html::position& place)
{
    return {{place.x, place.y}, {place.width, place.height}};
}

/// Answers the layout library's questions, and notes what it asks to have drawn.
class Recorder final : public html::document_container {
public:
    Recorder(std::string address, Vec2 viewSize, Fonts& fonts, HtmlLayout::Pictures& pictures)
        : mAddress(std::move(address)), mViewSize(viewSize), mFonts(fonts), mPictures(pictures)
    {}

    // Filled by the drawing calls and `NoteLinks`, then moved out by `HtmlLayout::Of`.
    HtmlLayout layout;

    // Walks the tree downwards, handing each link's target on to its descendants. An `a` inside
    // another replaces the target, and one without an `href` clears it.
    void NoteLinks(const html::element::ptr& element, const char* target = nullptr)
    {
        if (element->get_tagName() == std::string_view("a"))
            target = element->get_attr("href");
        // Areas come from the leaves alone, so a link that wraps onto a second line does not also
        // cover the empty space around its words.
        if (target && element->get_children_count() == 0)
            layout.links.push_back({RectOf(element->get_placement()), Resolve(target)});
        for (int i = 0; i < int(element->get_children_count()); ++i)
            NoteLinks(element->get_child(i), target);
    }

private:
    struct Font {
        Typeface typeface;
        float size;
        bool underlined;
    };

    // Undoes the cast in `create_font`: a handle is the address of an entry in `mFontsInUse`.
    static const Font& FontOf(html::uint_ptr handle) { return *reinterpret_cast<const Font*>(handle); }

    std::string Resolve(const std::string& reference) const
    {
        // A reference is taken relative to the page or its base. On a page at /a/b.html, "c d.png"
        // becomes /a/c%20d.png.
        return html::resolve(html::url(mAddress), html::url(ReplaceAll(Trim(reference), " ", "%20"))).string();
    }

    // Tells whether a piece was added, so that `draw_background` knows whether the last piece is
    // its own.
    bool AddBox(const Rect& place, const html::web_color& color, float radius = 0)
    {
        if (color.alpha == 0 || place.IsEmpty())
            return false;
        layout.pieces.push_back({.place = place, .color = ColorOf(color), .radius = radius});
        return true;
    }

    /// A border of one colour around rounded corners: a box of that colour behind the background, which shrinks to
    /// leave the border showing, or a ring when there is no background and the border is as wide all round.
    bool DrawRoundedBorder(const html::borders& borders, const Rect& box)
    {
        // The top left corner's radius stands for all four.
        const float corner = float(borders.radius.top_left_x);
        const html::border* sides[] = {&borders.left, &borders.top, &borders.right, &borders.bottom};
        // A side whose style is none or hidden counts as having no width, whatever width it
        // states.
        const auto width = [](const html::border* side) {
            return side->style > html::border_style_hidden ? float(side->width) : 0.0f;
        };
        // The widest side, and the first of them on a tie, gives the colour that the others are
        // compared with. Sides without width are left out of that comparison.
        const html::border* shown = *std::ranges::max_element(sides, {}, width);
        const bool oneColor = std::ranges::all_of(sides, [&](const html::border* side) {
            return width(side) == 0 || ColorOf(side->color) == ColorOf(shown->color);
        });
        // On false, `draw_borders` draws straight strips instead.
        if (corner <= 0 || width(shown) == 0 || shown->color.alpha == 0 || !oneColor)
            return false;

        const auto [left, top, right, bottom] =
            std::array{width(sides[0]), width(sides[1]), width(sides[2]), width(sides[3])};
        const Color color = ColorOf(shown->color);
        // The background can be reused only if it covers exactly the box of the border. For a box
        // of 100 by 40 with a radius of 8 and a border of 2, the fill moves in by 2 each way, to
        // 96 by 36 with a radius of 6.
        if (mBackground && layout.pieces[*mBackground].place == box) {
            PagePiece& fill = layout.pieces[*mBackground];
            fill.place = {box.min + Vec2(left, top), box.size - Vec2(left + right, top + bottom)};
            fill.radius = std::max(0.0f, corner - std::max({left, top, right}));
            // The border's box goes in before the fill, so it is drawn behind it. Inserting may
            // move the pieces in memory, so `fill` must not be used after this, and the index in
            // `mBackground` now means the new box.
            layout.pieces.insert(layout.pieces.begin() + std::ptrdiff_t(*mBackground),
                                 {.place = box, .color = color, .radius = corner});
            mBackground.reset();
            return true;
        }
        // A ring has a single width, so uneven sides cannot be drawn as one.
        if (left != top || top != right || right != bottom)
            return false;
        layout.pieces.push_back({.place = box, .color = color, .radius = corner, .ring = left});
        return true;
    }

    static Typeface TypefaceOf(std::string_view families, int weight)
    {
        // The first family in the list that is known wins, whatever the weight. Quotes are removed
        // first, as CSS may write a name with them.
        for (const std::string& family : Split(families, ','))
            if (const std::optional<Typeface> typeface = Fonts::TypefaceNamed(Trim(ReplaceAll(family, "'", ""))))
                return *typeface;
        return weight >= kBoldWeight ? Typeface::Heading : Typeface::Body;
    }

    html::uint_ptr create_font(const char* families, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override
    {
        const Font& font = mFontsInUse.emplace_back(TypefaceOf(families ? families : "", weight), float(size),
                                                    decoration & html::font_decoration_underline);
        // At size 22 the height is 26, the ascent 21 and the x-height 11. The descent is what
        // remains, 5, so that the two parts add up to the height despite rounding.
        metrics->height = RoundToInt(font.size * Paragraph::kLineHeight);
        metrics->ascent = RoundToInt(font.size * kAscent);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = RoundToInt(font.size * kXHeight);
        // Spaces are drawn as well, so the words of a line touch and `draw_text` can join them.
        metrics->draw_spaces = true;
        return reinterpret_cast<html::uint_ptr>(&font);
    }

    int text_width(const char* text, html::uint_ptr font) override
    {
        float ems = 0;
        // Advances are in ems, so the sum is multiplied by the size: 3.3 ems at 22 are 72.6, which
        // is given as 73.
        for (const ShapedGlyph& glyph : mFonts.Shape(Utf8::Decode(text), FontOf(font).typeface))
            ems += glyph.advance;
        return RoundToInt(ems * FontOf(font).size);
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                   const html::position& position) override
    {
        const Font& font = FontOf(handle);
        const Rect place = RectOf(position);
        // The library draws word by word. A line is one piece for as long as its style lasts, whatever underlines it.
        const auto last = std::find_if(layout.pieces.rbegin(), layout.pieces.rend(),
                                       [](const PagePiece& piece) { return !piece.text.empty(); });
        // A word joins the last text only if it starts exactly at its right edge, at the same top,
        // in the same style. Comparing floats for equality works here because places come from
        // whole pixels. The search passes over underlines, which are pieces without text.
        if (last != layout.pieces.rend() && last->fontSize == font.size && last->typeface == font.typeface &&
            last->color == ColorOf(color) && place.min == Vec2(last->place.Max().x, last->place.min.y)) {
            last->text += text;
            last->place.size.x += place.size.x;
        } else {
            layout.pieces.push_back({.place = place,
                                     .color = ColorOf(color),
                                     .text = text,
                                     .typeface = font.typeface,
                                     .fontSize = font.size});
        }
        // Each word brings its own stretch of underline along the bottom of its box, even when its
        // text joined an earlier piece.
        if (font.underlined)
            AddBox({{place.min.x, place.Max().y - kUnderlineThickness}, {place.size.x, kUnderlineThickness}}, color);
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override
    {
        AddBox(RectOf(marker.pos), marker.color, float(marker.pos.width));
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override
    {
        // Forgets the element before, so that the coming borders cannot shrink a box that is not
        // theirs.
        mBackground.reset();
        // The root's colour belongs to the whole page, beyond the root's own box, so it is handed
        // over apart from the pieces.
        if (paint.is_root && paint.color.alpha > 0) {
            layout.background = ColorOf(paint.color);
        } else if (AddBox(RectOf(paint.clip_box), paint.color, float(paint.border_radius.top_left_x))) {
            // An index and not a pointer, as later pieces may move the vector's contents.
            mBackground = layout.pieces.size() - 1;
        }

        // An address not seen before gets a null entry here, which tells the caller to fetch it;
        // nothing is drawn for it yet. A picture that is there goes on top of the colour.
        if (const Asset<Sprite> picture = paint.image.empty() ? nullptr : mPictures[Resolve(paint.image)]) {
            const Rect place{{paint.position_x, paint.position_y}, {paint.image_size.width, paint.image_size.height}};
            layout.pieces.push_back({.place = place, .picture = picture});
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& position, bool) override
    {
        const Rect box = RectOf(position);
        if (DrawRoundedBorder(borders, box))
            return;
        // The sides run the full length of the box and overlap at the corners, where the one added
        // later lies on top.
        const auto add = [this](const html::border& side, Vec2 corner, Vec2 size) {
            if (side.style > html::border_style_hidden)
                AddBox({corner, size}, side.color);
        };
        // The binding has to name every member of the struct, so the radius is listed though it is
        // not used here.
        const auto& [left, top, right, bottom, radius] = borders;
        add(left, box.min, {left.width, box.size.y});
        add(top, box.min, {box.size.x, top.width});
        add(right, {box.Max().x - float(right.width), box.min.y}, {right.width, box.size.y});
        add(bottom, {box.min.x, box.Max().y - float(bottom.width)}, {box.size.x, bottom.width});
    }

    // Keeps a picture that has already arrived; an assignment would lose it at the next layout.
    void load_image(const char* source, const char*, bool) override { mPictures.try_emplace(Resolve(source)); }

    void get_image_size(const char* source, const char*, html::size& size) override
    {
        // A picture that has not arrived has no size, so the page has to be laid out again once it
        // does.
        const Asset<Sprite>& picture = mPictures[Resolve(source)];
        size.width = picture ? int(picture->size.x) : 0;
        size.height = picture ? int(picture->size.y) : 0;
    }

    void transform_text(std::string& text, html::text_transform transform) override
    {
        if (transform == html::text_transform_uppercase)
            text = ToUpper(text);
        else if (transform == html::text_transform_lowercase)
            text = ToLower(text);
    }

    void get_client_rect(html::position& client) const override { client = {0, 0, int(mViewSize.x), int(mViewSize.y)}; }

    void get_media_features(html::media_features& media) const override
    {
        media.type = html::media_type_screen;
        media.width = media.device_width = int(mViewSize.x);
        media.height = media.device_height = int(mViewSize.y);
    }

    // Changes what later links and pictures are resolved against. A base may itself be relative,
    // to the address held until now.
    void set_base_url(const char* base) override { mAddress = Resolve(base ? base : ""); }
    // CSS has 72 points and 96 pixels to an inch, so 12 points are 16 pixels. Fractions are
    // dropped: 10 points give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    // Names neither of the two typefaces, so text without a family goes by its weight.
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a page that is only read has no use for.
    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    // Leaves the text of the style sheet empty, so external sheets add no rules.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override
    {
        // Null lets the library create its own kind of element for the tag.
        return nullptr;
    }

    std::string mAddress;
    Vec2 mViewSize;
    /// The piece of the background last drawn, until its element's borders are.
    std::optional<std::size_t> mBackground;
    Fonts& mFonts;
    HtmlLayout::Pictures& mPictures;
    // A deque, because adding to its end leaves earlier entries where they are; in a vector,
    // growth would break the handles already given out.
    std::deque<Font> mFontsInUse;
};

} // namespace

HtmlLayout HtmlLayout::Of(const std::string& text, const std::string& address, Vec2 viewSize, Fonts& fonts,
                          Pictures& pictures, std::string_view ownStyles)
{
    // The viewer's styles join the defaults, so that they come before any of the page's and lose to them.
    html::context context;
    // The viewer's rules follow the defaults in one sheet, so they win over defaults of equal
    // specificity.
    context.load_master_stylesheet(fmt::format("{}\n{}", kDefaultStyles, ownStyles).c_str());
    // Declared before the document so that it is destroyed after it: the document calls its
    // container even while being destroyed.
    Recorder recorder(address, viewSize, fonts, pictures);
    const html::document::ptr document =
        html::document::createFromUTF8(WithPhrasesKeptWhole(text).c_str(), &recorder, &context);
    document->render(int(viewSize.x));

    // Drawing is limited to this area. It is the whole document and not the view, so what lies
    // below the first screen is noted too.
    const html::position all(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &all);
    if (document->root())
        recorder.NoteLinks(document->root());
    recorder.layout.height = float(document->height());
    // A member is not moved implicitly on return as a local variable is, so without the move the
    // lists would be copied.
    return std::move(recorder.layout);
}

} // namespace engine
