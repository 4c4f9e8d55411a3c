#pragma once

#include <filesystem>

struct gzFile_s;

namespace protocol {

/// Packs a folder tree into one gzip stream of file records, and back. A record is the length of the relative path in
/// UTF-16 units, those units, the file's length and its bytes; all numbers are little-endian and the lengths 32-bit.
///
/// Every failure is thrown as a std::runtime_error. Files written before it stay.
class ZRCompression {
public:
    static void CompressDirectory(const std::filesystem::path& folder, const std::filesystem::path& outputFile);
    static void CompressFile(const std::filesystem::path& folder, const std::filesystem::path& relativePath,
                             gzFile_s* archive);

    static void DecompressToDirectory(const std::filesystem::path& archiveFile, const std::filesystem::path& folder);

    /// Unpacks the next record, or returns false at the archive's end. Nothing is written for a record that is cut
    /// short or whose path leads out of the folder.
    static bool DecompressFile(const std::filesystem::path& folder, gzFile_s* archive);
};

} // namespace protocol
