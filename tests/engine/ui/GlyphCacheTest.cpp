/*
 * Pictures of letters are written to a file by one GlyphCache and read back by the next, which
 * stands for the next run of the program. The fixture makes three pictures that differ in size,
 * outline and colour, and the tests pass them through Keep, Save and Find. A file is only good for
 * the font list it was saved with, and a damaged one yields no picture.
 */
#include "engine/ui/text/GlyphCache.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr std::string_view kFonts = "FreeType 2.12.1\nQuicksand-Bold.ttf 0 79868 1\n";

// The ASSERT leaves only this helper when nothing was found, so the lines below never read an
// empty optional.
void ExpectSame(const std::optional<GlyphPicture>& found, const GlyphPicture& kept)
{
    ASSERT_TRUE(found);
    EXPECT_EQ(found->place, kept.place);
    EXPECT_EQ(found->bitmap.width, kept.bitmap.width);
    EXPECT_EQ(found->bitmap.pixels, kept.bitmap.pixels);
}

class GlyphCacheTest : public WorldTest {
protected:
    GlyphCacheTest()
    {
        Fonts& fonts = world.Get<Fonts>();
        const std::vector<ShapedGlyph> letters = fonts.Shape(U"Ag", Typeface::Heading);
        // An outlined letter, a plain one, and a picture in colour.
        outlined = fonts.Rasterize(letters[0].id, 48, 3);
        plain = fonts.Rasterize(letters[1].id, 20, 0);
        colored = {Bitmap::Filled(3, 2, {200, 40, 10, 255}), {{-0.1f, 0.2f}, {0.5f, 0.4f}}};
        // One odd pixel with its own alpha shows up a picture that comes back with its pixels or
        // channels out of order.
        colored.bitmap.At(1, 1) = {0, 0, 255, 90};
    }

    std::filesystem::path file = folder.Path() / "glyphs";
    GlyphPicture outlined;
    GlyphPicture plain;
    GlyphPicture colored;
};

TEST_F(GlyphCacheTest, TheNextRunFindsThePicturesThatThisOneUsedWithTheSameFontsOnly)
{
    ASSERT_GT(outlined.bitmap.width, plain.bitmap.width);
    GlyphCache first(file, std::string(kFonts));
    EXPECT_FALSE(first.Find(1));
    first.Keep(1, outlined);
    first.Keep(2, plain);
    first.Keep(3, colored);
    first.Save();

    GlyphCache second(file, std::string(kFonts));
    ExpectSame(second.Find(1), outlined);
    ExpectSame(second.Find(2), plain);
    ExpectSame(second.Find(3), colored);
    // Finding a picture is not enough to carry it over: only 3 is kept again here, so the second
    // Save drops 1.
    second.Keep(3, colored);
    second.Save();

    GlyphCache third(file, std::string(kFonts));
    EXPECT_FALSE(third.Find(1));
    ExpectSame(third.Find(3), colored);
    EXPECT_FALSE(GlyphCache(file, "FreeType 2.13.0\n").Find(3));
}

TEST_F(GlyphCacheTest, ADamagedFileGivesNothing)
{
    GlyphCache made(file, std::string(kFonts));
    made.Keep(1, outlined);
    made.Keep(2, colored);
    made.Save();
    const std::string whole = ReadFile(file).value();
    std::string wide = whole;
    // The first picture's width, past the magic, the length of the fonts, the fonts, a key and four floats.
    wide[20 + 4 + kFonts.size() + 8 + 16 + 1] = '\x7f';
    // The cuts fall at nothing, after the magic, six bytes past the first picture's floats, and
    // one byte before the end. Even that last cut loses both pictures, though the first is still
    // whole.
    for (const std::string& bytes : {std::string(), whole.substr(0, 20), whole.substr(0, 20 + 4 + kFonts.size() + 30),
                                     whole.substr(0, whole.size() - 1), wide}) {
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
        const GlyphCache read(file, std::string(kFonts));
        EXPECT_FALSE(read.Find(1) || read.Find(2)) << bytes.size();
    }
}

} // namespace
} // namespace engine
