#pragma once

#include "game/Prelude.h"

/// Past days' logs, kept as "Archive1.gz" (the newest) to "Archive3.gz". Despite the ending, each is one line of text:
/// the Base64 of a gzip stream. Every operation throws `std::runtime_error` when it fails.
namespace game::LogArchive {

inline constexpr int kCount = 3;

std::filesystem::path PathOf(const std::filesystem::path& folder, int number);
bool IsArchive(const std::filesystem::path& file);

void Write(const std::filesystem::path& archive, const std::filesystem::path& dayFile);
std::string Read(const std::filesystem::path& archive);

/// Turns a day file, if it exists, into the newest archive of its folder. The oldest archive is lost.
void ArchiveLog(const std::filesystem::path& dayFile);

} // namespace game::LogArchive
