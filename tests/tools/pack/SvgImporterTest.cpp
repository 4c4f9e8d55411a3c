/*
 * Imports small SVG documents built in the tests and checks the pixels, the sprite data and the
 * contours that come out, then the inputs that must be refused with a DataError. The image is read
 * from the payload, while the sprite is loaded from the document.
 */
#include "engine/render/Sprite.h"
#include "tools/pack/Importer.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

using namespace engine;

ImportedAsset Import(const std::string& attributes, const std::string& body = "")
{
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
    return Importer::For("a.svg").importer->Import({"a", "a.svg", {}, svg}).at(0);
}

TEST(SvgImporter, GivesPixelsBorderAndContoursWithThePaintOnTheirLeft)
{
    const ImportedAsset imported =
        Import(R"(width="100" height="50" viewBox="0 0 100 50" data-scale="2" data-border="1 2 3 4")",
               R"(<path d="M0 0H80V40H0zM20 10H40V30H20z" fill="#f80" fill-rule="evenodd"/>
                  <rect x="95" y="45" width="2" height="2"/>)");
    // At scale 2 the shape's right edge, x = 80, falls at pixel 160, so 159 is the last column
    // painted.
    EXPECT_EQ(Bitmap::Decode(imported.payload, "a").At(159, 0), (Rgba8{255, 136, 0, 255}));

    Sprite sprite;
    ReadContext context;
    sprite.Load({.document = imported.document}, context);
    EXPECT_EQ(sprite.size, Vec2(100, 50));
    EXPECT_EQ(sprite.texture->Size(), Vec2(200, 100));
    EXPECT_EQ(sprite.border, Vec4(1, 2, 3, 4));

    // The outside runs anticlockwise and the hole clockwise; the speck is left out.
    std::vector<float> areas;
    for (const Contour& contour : sprite.Contours()) {
        EXPECT_LE(contour.size(), 5u);
        float& area = areas.emplace_back();
        // Shoelace formula: half the sum of the determinants of neighbouring points, with the
        // modulo closing the outline. Contour points are fractions of the sprite, so 100 * 50
        // brings the area back to SVG units.
        for (std::size_t i = 0; i < contour.size(); ++i)
            area += glm::determinant(glm::mat2(contour[i], contour[(i + 1) % contour.size()])) * 100 * 50 / 2;
    }
    ASSERT_EQ(areas.size(), 2u);
    // The outside is 80 * 40 = 3200 and the hole 20 * 20 = 400, negative because it runs the other
    // way.
    EXPECT_NEAR(areas[0], 3200, 40);
    EXPECT_NEAR(areas[1], -400, 15);
}

TEST(SvgImporter, RefusesWhatItCannotDraw)
{
    EXPECT_THROW(Import(R"(width="9" height="9")", "<g>"), DataError);
    for (const char* attributes :
         {"", R"(width="9000" height="9")", R"(width="9" height="9" data-border="5")",
          R"(width="9" height="9" data-border="1 2")", R"(width="9" height="9" data-scale="big")"})
        EXPECT_THROW(Import(attributes), DataError) << attributes;
}

} // namespace
} // namespace tools
