/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels back into PNG bytes. Decoding first reads
 * the size out of the header and refuses an unknown format or too large a side before any decoder
 * runs. PNG then goes through libpng, and JPEG through SDL_image and a conversion to the same
 * pixel layout. Encoding packs the rows with zlib and wraps them in three checksummed chunks.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t number = 0;
    // `substr` throws on a start past the end, hence the clamp. Bytes that are cut off give a
    // shorter number, or 0 when none are left, which callers rely on in place of bounds checks.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
        number = number << 8 | std::uint8_t(byte);
    return number;
}

/// The size that the header claims, so that a few hostile bytes cannot make the decoder ask for gigabytes.
std::optional<glm::uvec2> ClaimedSize(std::string_view bytes)
{
    // The signature takes 8 bytes, then the first chunk's length and type 4 each, so the width
    // stands at 16 and the height at 20.
    if (bytes.starts_with(kPngSignature))
        return glm::uvec2(ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4));
    if (!bytes.starts_with(kJpegSignature))
        return std::nullopt;
    // Walks the JPEG segments until a frame header. Past the end `ReadBigEndian` gives 0, not
    // 0xff, so cut-off input ends the loop.
    for (std::size_t at = 2; ReadBigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = ReadBigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xc0 && marker <= 0xc2;
        if (isFrameHeader)
            return glm::uvec2(ReadBigEndian(bytes, at + 7, 2), ReadBigEndian(bytes, at + 5, 2));
        // A second 0xff is padding, so one byte is skipped. Otherwise the length counts its own
        // two bytes but not the marker's: a segment at 2 with length 16 leads to 20.
        at += marker == 0xff ? 1 : 2 + ReadBigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Through libpng alone, which keeps no state between pictures, so that several can be read at once.
Bitmap DecodePng(std::string_view bytes, std::string_view name)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    // Also releases libpng's state when allocating the pixels throws.
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, &png_image_free);
    Bitmap bitmap;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        bitmap = Bitmap::Filled(int(image.width), int(image.height), {});
        // A row stride of 0 means rows packed without gaps, from the top, as `Bitmap` keeps them.
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw DataError(fmt::format("{}: the picture is damaged ({})", name, image.message));
}

void AppendBigEndian(std::string& bytes, std::uint32_t number)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(number >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data)
{
    AppendBigEndian(png, std::uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = png.size();
    png.append(type).append(data);
    AppendBigEndian(png, std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(&png[start]), png.size() - start)));
}

} // namespace

Bitmap Bitmap::Filled(int width, int height, Rgba8 color)
{
    return {width, height, std::vector<Rgba8>(std::size_t(width) * height, color)};
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name)
{
    const std::optional<glm::uvec2> size = ClaimedSize(bytes);
    if (!size)
        throw DataError(fmt::format("{}: not a PNG or JPEG picture", name));
    // Compared unsigned, so that a claimed side of 2^31 or more does not turn negative and slip
    // through. A side of exactly `kLargestSide` passes.
    if (std::max(size->x, size->y) > unsigned(kLargestSide))
        throw DataError(fmt::format("{}: the picture is larger than {} pixels", name, kLargestSide));
    if (bytes.starts_with(kPngSignature))
        return DecodePng(bytes, name);

    // The 1 makes SDL_image close the stream, even when loading fails.
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    const Surface rgba(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw DataError(fmt::format("{}: the picture is damaged ({})", name, SDL_GetError()));

    Bitmap bitmap = Filled(rgba->w, rgba->h, {});
    for (int y = 0; y < bitmap.height; ++y) {
        // `pitch` can be more than the pixels of a row take up, so the rows are copied one by one.
        const void* row = static_cast<const char*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::copy_n(static_cast<const Rgba8*>(row), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // The row is not filtered.
        rows.append(reinterpret_cast<const char*>(&At(0, y)), width * sizeof(Rgba8));
    }
    // The bound fits the worst case; `compress` then replaces `packedSize` with the length used,
    // to which the string is cut.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                 rows.size()) != Z_OK)
        throw std::bad_alloc();
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += {8, 6, 0, 0, 0}; // Eight bits for each of red, green, blue and alpha, not interlaced.

    std::string png(kPngSignature);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

} // namespace engine
