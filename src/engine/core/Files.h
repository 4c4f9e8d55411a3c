#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder: a kill leaves the old bytes or the new ones.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The same two for a caller that cannot go on without: they throw `std::runtime_error`, naming the file.
std::string ReadFileOrThrow(const std::filesystem::path& file);
void WriteFileOrThrow(const std::filesystem::path& file, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace engine
