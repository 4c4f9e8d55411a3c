#pragma once

#include <filesystem>
#include <string>

namespace tools {

/// An SVG at its own size, or at the given width, as the bytes of a PNG file, for pictures that the game downloads by
/// their address. It may refer to other files by their paths below `sourceFolder`. Throws `DataError`.
std::string RenderPng(const std::filesystem::path& svg, const std::filesystem::path& sourceFolder, int width = 0);

} // namespace tools
