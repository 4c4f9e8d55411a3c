/*
 * Draws an SVG with librsvg on a cairo surface in memory and gives the surface as PNG bytes. Each
 * library object is held by a smart pointer that knows its release function, so a throw at any
 * step frees what was made before it.
 */
#include "tools/pack/WebPicture.h"

#include "engine/core/Files.h"
#include "engine/core/Value.h"

#include <librsvg/rsvg.h>

namespace tools {
namespace {

template <class T, class Release>
std::unique_ptr<T, Release> Owned(T* pointer, Release release)
{
    return {pointer, release};
}

// cairo hands over the PNG in pieces, in order, and `png` is the string that collects them.
cairo_status_t AppendTo(void* png, const unsigned char* bytes, unsigned count)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string RenderPng(const std::filesystem::path& svg, const std::filesystem::path& sourceFolder, int width)
{
    const std::string text = engine::ReadFile(svg).value_or("");
    // The stream borrows the bytes rather than copying them, so `text` has to outlive it.
    const auto stream =
        Owned(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr), g_object_unref);
    // librsvg follows references only downwards from the file's own folder.
    const auto base = Owned(g_file_new_for_path((sourceFolder / svg.filename()).c_str()), g_object_unref);
    // With this base, the picture counts as lying directly in `sourceFolder`, wherever below it
    // the file really is.
    const auto handle =
        Owned(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, nullptr),
              g_object_unref);

    RsvgRectangle size{};
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height))
        throw engine::DataError(svg.string() + " is not an SVG with a width and a height");
    // The height follows in proportion: 200 by 100 at a width of 50 becomes 50 by 25.
    if (width > 0)
        size = {0, 0, double(width), size.height * width / size.width};

    const auto surface = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size.width), int(size.height)),
                               cairo_surface_destroy);
    const auto canvas = Owned(cairo_create(surface.get()), cairo_destroy);
    std::string png;
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &size, nullptr) ||
        cairo_surface_write_to_png_stream(surface.get(), AppendTo, &png) != CAIRO_STATUS_SUCCESS)
        throw engine::DataError(svg.string() + " cannot be drawn");
    return png;
}

} // namespace tools
