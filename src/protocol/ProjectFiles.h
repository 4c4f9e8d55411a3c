#pragma once

#include <filesystem>

namespace protocol {

/// Looks for a relative path such as "config/settings.yaml" beside the running program and in each folder above it.
/// Gives the relative path itself when there is none.
std::filesystem::path FindProjectFile(const std::filesystem::path& relativePath);

} // namespace protocol
