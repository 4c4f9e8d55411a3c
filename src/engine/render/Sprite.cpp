/*
 * Makes sprites from downloaded bytes, from a finished texture or from a packed document, and
 * converts contours to and from their compact text. Downloaded bytes are decoded at once, while a
 * packed sprite only hands its texture a function that decodes the payload later. PackContours and
 * Sprite::Contours are each other's inverse, up to rounding, and must change together.
 */
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A packed point is two coordinates of two characters each, and a space ends a contour.
constexpr char kFirstDigit = '0';
// The digits run from '0' to 'o', all above the space, so no digit can be taken for the end of a
// contour.
constexpr int kBase = 64;
// The largest number that two digits can hold, 4095, stands for the coordinate 1.
constexpr float kSteps = kBase * kBase - 1;

} // namespace

REGISTER_ASSET(Sprite)

Asset<Sprite> Sprite::FromBytes(std::string_view bytes, std::string name)
{
    Bitmap bitmap = Bitmap::Decode(bytes, name);
    // Read before the bitmap is moved into the loader below.
    const glm::ivec2 pixels(bitmap.width, bitmap.height);
    // Gives its pixels away, so it works for one call only; Device::LevelsOf takes the loader out
    // of the texture before calling it.
    auto load = [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); };
    return FromTexture(std::make_shared<Texture>(pixels.x, pixels.y, std::move(load)), std::move(name));
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, std::string name)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->assetKey = std::move(name);
    // Has to come before the texture is moved from. One texture pixel counts as one design pixel
    // here.
    sprite->size = texture->Size();
    sprite->texture = std::move(texture);
    return sprite;
}

void Sprite::Load(const AssetData& data, ReadContext& context)
{
    PackedSprite packed;
    Read(data.document, packed, context);
    if (std::min(packed.size.x, packed.size.y) <= 0 ||
        std::max(packed.pixels.x, packed.pixels.y) > Bitmap::kLargestSide)
        throw DataError("the picture's size is wrong");
    size = packed.size;
    border = packed.border;
    mPackedContours = std::move(packed.contours);
    // The document's pixel size is taken on trust until the payload is decoded; Device::LevelsOf
    // then puts a clear picture in place of one with another size.
    texture = std::make_shared<Texture>(
        int(packed.pixels.x), int(packed.pixels.y),
        [read = data.readPayload, file = data.file] { return Bitmap::Decode(read ? read() : std::string(), file); });
}

std::vector<Contour> Sprite::Contours() const
{
    const std::string& text = mPackedContours;
    const auto coordinate = [&text](std::size_t at) {
        return float((text[at] - kFirstDigit) * kBase + text[at + 1] - kFirstDigit) / kSteps;
    };
    std::vector<Contour> contours;
    // Text after the last space is ignored, as is an incomplete point at the end of a contour. Two
    // spaces in a row give an empty contour.
    for (std::size_t at = 0, end = 0; (end = text.find(' ', at)) != std::string::npos; at = end + 1) {
        Contour& contour = contours.emplace_back();
        for (; at + 4 <= end; at += 4)
            contour.emplace_back(coordinate(at), coordinate(at + 2));
    }
    return contours;
}

std::string PackContours(const std::vector<Contour>& contours)
{
    std::string text;
    for (const Contour& contour : contours) {
        for (const Vec2& point : contour) {
            for (const float coordinate : {point.x, point.y}) {
                // Clamping keeps both digits in range. For example, 0.5 becomes step 2048, written
                // "P0", and reads back as 2048 / 4095, about 0.5001.
                const int steps = RoundToInt(Clamp01(coordinate) * kSteps);
                text += {char(kFirstDigit + steps / kBase), char(kFirstDigit + steps % kBase)};
            }
        }
        // The last contour needs its space too, or Contours would drop it.
        text += ' ';
    }
    return text;
}

} // namespace engine
