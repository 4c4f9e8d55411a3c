/*
 * Turns an SVG into a sprite: a PNG payload and a description with its size, nine-slice border and
 * contours. The picture is drawn at its designed size times `data-scale`, and the contours are
 * traced from those pixels. The border is given and checked in design pixels, so it does not
 * change with the scale. What is wrong with a picture is thrown as a `DataError`.
 */
#include "tools/pack/Importer.h"
#include "tools/pack/importers/ContourTracer.h"

#include <sstream>

#include <librsvg/rsvg.h>

namespace tools {
namespace {

using namespace engine;

/// In design pixels.
constexpr float kContourTolerance = 1.2f;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The message is copied first, because clearing the error frees it. The error may be null.
[[noreturn]] void Refuse(GError* error)
{
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw DataError(message);
}

/// The numbers in an attribute of the root element, which the SVG library has no use for.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute)
{
    // The `min` turns a failed search into an empty view, where `substr` would throw.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::size_t found = root.find(attribute + "=\"");
    if (found == std::string_view::npos)
        return {};
    // The 2 is for the equals sign and the opening quote.
    root.remove_prefix(found + attribute.size() + 2);
    std::istringstream text(std::string(root.substr(0, root.find('"'))));
    const std::vector<float> numbers{std::istream_iterator<float>(text), {}};
    // Reading stops at the first thing that is not a number. With `4 x` that is before the end of
    // the text, so the attribute is refused.
    if (numbers.empty() || !text.eof())
        throw DataError(attribute + " must hold numbers");
    return numbers;
}

Vec4 BorderOf(std::string_view svg, Vec2 size)
{
    const std::vector<float> numbers = RootNumbers(svg, "data-border");
    if (numbers.size() > 1 && numbers.size() != 4)
        throw DataError("data-border is one margin, or left, bottom, right and top");
    Vec4 border{};
    // The remainder gives a single margin to all four sides and four margins to one side each.
    // Without the attribute the border stays zero.
    for (std::size_t side = 0; !numbers.empty() && side < 4; ++side)
        border[int(side)] = numbers[side % numbers.size()];
    // Opposite margins may meet but not overlap: in a width of 100, 60 and 40 pass, 60 and 50 do
    // not.
    if (border.x + border.z > size.x || border.y + border.w > size.y)
        throw DataError("data-border is wider than the picture");
    return border;
}

Bitmap Rasterise(RsvgHandle* svg, glm::ivec2 pixels)
{
    // The zeros matter: they are the clear background that the picture is drawn over.
    std::vector<std::uint32_t> argb(std::size_t(pixels.x) * pixels.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, cairo, &viewport, &error);
    // Releasing the surface completes its drawing into `argb`, and has to happen before `Refuse`
    // throws, as these are plain pointers.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn)
        Refuse(error);

    Bitmap bitmap{pixels.x, pixels.y};
    // cairo stores colours multiplied by their opacity, and this undoes it, rounding to the
    // nearest. A red of 64 at an alpha of 128 becomes (64 * 255 + 64) / 128 = 128. Clear pixels
    // would divide by zero, so they become black.
    for (const std::uint32_t pixel : argb) {
        const std::uint32_t alpha = pixel >> 24;
        const auto straight = [&](int shift) {
            return std::uint8_t(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        bitmap.pixels.push_back({straight(16), straight(8), straight(0), std::uint8_t(alpha)});
    }
    return bitmap;
}

/// Makes a `Sprite`. On the root element, `data-scale` gives texture pixels for each design pixel, and `data-border`
/// the nine-slice margins.
class SvgImporter final : public Importer {
public:
    std::vector<ImportedAsset> Import(const SourceFile& source) const override
    {
        GError* error = nullptr;
        const Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.bytes.data()),
                                                source.bytes.size(), &error),
                      g_object_unref);
        if (!svg)
            Refuse(error);
        glm::dvec2 designed{};
        if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &designed.x, &designed.y))
            throw DataError("the picture needs a width and a height");

        const Vec2 size = designed;
        const std::vector<float> scales = RootNumbers(source.bytes, "data-scale");
        const float scale = scales.empty() ? 1 : scales.front();
        // Whole pixels are needed: a side of 10.4 at a scale of 2 is 20.8, and becomes 21.
        const Vec2 pixels = glm::round(size * scale);
        // Checked before `Rasterise` allocates memory for the pixels.
        if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > Bitmap::kLargestSide)
            throw DataError(fmt::format("a picture is from 1 to {} pixels a side", Bitmap::kLargestSide));
        const Bitmap bitmap = Rasterise(svg.get(), pixels);

        // The tolerance grows with the scale, so the contours are equally fine in design pixels:
        // at a scale of 2 it is 2.4 texture pixels.
        const PackedSprite packed{size, pixels, BorderOf(source.bytes, size),
                                  PackContours(TraceContours(bitmap, kContourTolerance * scale))};
        return {{source.key, "Sprite", ToValue(packed), bitmap.EncodePng()}};
    }
};

} // namespace

REGISTER_IMPORTER(SvgImporter, ".svg")

} // namespace tools
