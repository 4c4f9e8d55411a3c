#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A colour in four bytes, with straight alpha.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Rgba8 From(const Color& color)
    {
        const auto byte = [](float part) { return std::uint8_t(Clamp01(part) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    Rgba8 Premultiplied() const
    {
        const auto scaled = [this](std::uint8_t part) { return std::uint8_t((part * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    static Bitmap Filled(int width, int height, Rgba8 color);
    /// Reads PNG or JPEG bytes. Throws `DataError`, starting with `name`, when they are damaged or too large. Any
    /// number of threads may read PNG at once.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;

    Rgba8& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgba8& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

} // namespace engine
