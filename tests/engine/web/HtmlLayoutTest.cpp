/*
 * Small HTML pages are laid out in a view 400 tall, and the resulting pieces are checked: texts
 * with their typeface, colour and size, and boxes with their place, border and corners. Lay does
 * the layout with the world's fonts and, where given, the viewer's own styles; BoxesOf keeps just
 * the pieces without text. Places count from the page's top left corner with y running down. The
 * last test holds the page's line breaks against FindLineBreaks, which the game's texts use too.
 */
#include "engine/web/HtmlLayout.h"
#include "engine/core/Utf8.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Paragraph.h"
#include "support/WorldTest.h"

#include <ranges>

namespace engine {
namespace {

class HtmlLayoutTest : public WorldTest {
protected:
    HtmlLayout Lay(const std::string& html, float width = 600, std::string_view ownStyles = {})
    {
        // No pictures are supplied, as these pages contain none.
        HtmlLayout::Pictures pictures;
        return HtmlLayout::Of(html, "http://127.0.0.1/", {width, 400}, world.Get<Fonts>(), pictures, ownStyles);
    }

    /// The boxes, without the texts.
    std::vector<PagePiece> BoxesOf(const std::string& html)
    {
        std::vector<PagePiece> boxes;
        // The pieces are copied while the temporary layout still exists, and they keep their
        // order, on which the box tests rely.
        std::ranges::copy_if(Lay(html).pieces, std::back_inserter(boxes),
                             [](const auto& one) { return one.text.empty(); });
        return boxes;
    }
};

TEST_F(HtmlLayoutTest, AFamilyNamesItsTypefaceAndElseTheWeightPicksOne)
{
    // A known family decides by itself: quicksand in any case of letters gives Body even when
    // bold. With no family, or one that is not known such as serif, bold gives Heading.
    const struct {
        const char* html;
        Typeface typeface;
    } cases[] = {
        {"<p>a</p>", Typeface::Body},
        {"<b>a</b>", Typeface::Heading},
        {R"(<p style="font-family: 'Dosis', sans-serif">a</p>)", Typeface::Heading},
        {R"(<p style="font: bold 20px quicksand">a</p>)", Typeface::Body},
        {R"(<p style="font-family: serif; font-weight: bold">a</p>)", Typeface::Heading},
    };
    for (const auto& c : cases) {
        const HtmlLayout page = Lay(c.html);
        // Each page must give a single piece, or reading the first one would prove nothing about
        // the rest.
        ASSERT_EQ(page.pieces.size(), 1u) << c.html;
        EXPECT_EQ(page.pieces[0].typeface, c.typeface) << c.html;
    }
}

TEST_F(HtmlLayoutTest, APageWithoutStylesTakesTheViewersAndItsOwnOverrideThem)
{
    constexpr std::string_view kViewers = "html { background: #2d1a5a } p { color: #fff6e6; font-size: 28px }";
    const Color cream = Color::FromHex(0xfff6e6);
    const Color blue = Color::FromHex(0x0000ff);

    const HtmlLayout bare = Lay("<p>a</p>", 600, kViewers);
    ASSERT_EQ(bare.pieces.size(), 1u);
    EXPECT_EQ(bare.pieces[0].color, cream);
    EXPECT_EQ(bare.pieces[0].fontSize, 28);
    EXPECT_EQ(bare.background, Color::FromHex(0x2d1a5a));

    // The page sets a colour but no size, so the viewer's 28 has to remain: rules are overridden
    // property by property, not as a whole.
    const HtmlLayout styled = Lay("<style>html { background: #fff } p { color: #00f }</style><p>a</p>", 600, kViewers);
    ASSERT_EQ(styled.pieces.size(), 1u);
    EXPECT_EQ(styled.pieces[0].color, blue);
    EXPECT_EQ(styled.pieces[0].fontSize, 28);
    EXPECT_EQ(styled.background, Color::White());

    // Without the viewer's styles the text must not be cream, or the checks above would pass by
    // chance.
    EXPECT_NE(Lay("<p>a</p>").pieces[0].color, cream);
}

TEST_F(HtmlLayoutTest, RoundedCornersTakeInABorderOfOneColour)
{
    const Color blue = Color::FromHex(0x0000ff);
    const Color red = Color::FromHex(0xff0000);
    // The body's margin is 20, so the border box starts there: 100 x 50 inside, 4 px round it and 10 below.
    const std::vector<PagePiece> lipped = BoxesOf(
        R"(<div style="width: 100px; height: 50px; background: #f00; border: 4px solid #00f; border-bottom-width: 10px;
           border-radius: 20px"></div>)");
    ASSERT_EQ(lipped.size(), 2u);
    // The border is a full box in its own colour with the background laid over it. The outer box
    // is 4 + 100 + 4 wide and 4 + 50 + 10 tall, and the inner radius is the outer one less the
    // border, 20 - 4 = 16.
    EXPECT_EQ(lipped[0].place, (Rect{{20, 20}, {108, 64}}));
    EXPECT_EQ(lipped[0].color, blue);
    EXPECT_EQ(lipped[0].radius, 20);
    EXPECT_EQ(lipped[1].place, (Rect{{24, 24}, {100, 50}}));
    EXPECT_EQ(lipped[1].color, red);
    EXPECT_EQ(lipped[1].radius, 16);

    const std::vector<PagePiece> ring =
        BoxesOf(R"(<div style="width: 100px; height: 50px; border: 3px solid #00f; border-radius: 10px"></div>)");
    // There is no background to lay over the border, so a filled box would hide the inside. A
    // single hollow piece with a ring of 3 takes its place.
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].place, (Rect{{20, 20}, {106, 56}}));
    EXPECT_EQ(ring[0].ring, 3);
    EXPECT_EQ(ring[0].radius, 10);

    // Sides of two colours keep to straight bands over the rounded background.
    const std::vector<PagePiece> mixed = BoxesOf(
        R"(<div style="width: 100px; height: 50px; background: #f00; border: 4px solid #00f; border-top-color: #0f0;
           border-radius: 20px"></div>)");
    // One background and four bands, with the background first so that the bands lie on top. It
    // covers the border box, 108 x 58.
    ASSERT_EQ(mixed.size(), 5u);
    EXPECT_EQ(mixed[0].place, (Rect{{20, 20}, {108, 58}}));
    EXPECT_EQ(mixed[0].radius, 20);
    EXPECT_TRUE(std::ranges::all_of(mixed | std::views::drop(1), [](const auto& band) { return band.radius == 0; }));
}

TEST_F(HtmlLayoutTest, JapaneseLinesBreakBetweenPhrasesAsInTheGamesOwnTexts)
{
    const std::string text =
        "正々堂々とあそび、感じのいいニックネームをつけて、ほかのぬいぐるみにもやさしくしてください。"
        "みんなの楽しみをじゃまするプレイヤーは、運営者が締め出すことがあります。";
    const std::u32string characters = Utf8::Decode(text);
    // An entry tells whether a line may begin at that character, the same index that start counts
    // below.
    const std::vector<bool> breaks = FindLineBreaks(characters);
    // Several widths move the breaks to different places, so a rule can't hold by luck at one of
    // them.
    for (const float width : {260.0f, 330.0f, 470.0f}) {
        const HtmlLayout page = Lay(fmt::format("<title>楽しみ</title><p>{}</p>", text), width);
        // Pieces with the same top belong to one line and are joined. The map sorts by top, so the
        // lines come out in reading order.
        std::map<float, std::string> lines;
        for (const PagePiece& piece : page.pieces)
            lines[piece.place.min.y] += piece.text;
        // With too few lines there would be hardly a break to check.
        ASSERT_GT(lines.size(), 2u) << width;
        std::size_t start = 0;
        for (const auto& [top, line] : lines) {
            // The first line begins the text and needs no permission to break.
            EXPECT_TRUE(start == 0 || breaks[start]) << width << ": " << line;
            start += Utf8::Decode(line).size();
        }
        // The lines together hold the paragraph exactly: nothing is lost at a break, and the title
        // in the page's head is not drawn.
        EXPECT_EQ(start, characters.size()) << width;
    }
    // What a style sheet holds is left as it is.
    EXPECT_EQ(Lay("<style>p { color: #f00 }</style><p>感じ</p>").pieces.at(0).color, Color::FromHex(0xff0000));
}

} // namespace
} // namespace engine
