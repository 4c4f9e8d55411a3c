/*
 * Checks that pixels survive being written as a PNG and read back, and that unreadable picture
 * data ends in a DataError which begins with the picture's name. The damaged inputs are mostly
 * derived from one good PNG.
 */
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Bitmaps, APngKeepsItsPixels)
{
    // Width and height differ, and one pixel has its own colour and alpha, so swapped axes, a
    // wrong row order or a lost alpha channel would show.
    Bitmap bitmap = Bitmap::Filled(3, 2, {10, 20, 30, 255});
    bitmap.At(2, 0) = {200, 100, 0, 77};
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng(), "picture").pixels, bitmap.pixels);
    EXPECT_EQ(Sprite::FromBytes(bitmap.EncodePng(), "picture")->size, Vec2(3, 2));
}

TEST(Bitmaps, ADamagedPictureGivesAnErrorThatNamesIt)
{
    const std::string png = Bitmap::Filled(8, 8, {}).EncodePng();
    // The length is given because the text contains zero bytes, at the first of which the string
    // would otherwise end.
    const std::string hugeJpeg("\xff\xd8\xff\xe0\0\2\xff\xc0\0\x11\x08\xf0\0\xf0\0", 15);
    // A PNG keeps its width in bytes 16 to 19, so putting 0x7f into byte 17 turns a width of 8
    // into 8323080.
    const std::pair<std::string, const char*> cases[] = {
        {"", "news.png: not a PNG"},
        {"<html>404</html>", "news.png: not a PNG"},
        {"\xff\xd8\xff", "news.png: not a PNG"},
        {png.substr(0, 45), "news.png: the picture is damaged"},
        {std::string(png).replace(17, 1, "\x7f"), "news.png: the picture is larger"},
        {hugeJpeg, "news.png: the picture is larger"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Sprite::FromBytes(c.first, "news.png"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(c.second)));
    }
}

} // namespace
} // namespace engine
