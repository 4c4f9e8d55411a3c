/*
 * Keeps downloaded bundles as plain files in one folder, with no list of its own: every answer
 * comes from the disk at the time of the call. Name and CRC together make the file name, so a new
 * version gets a file beside the old one, which stays until RemoveOtherVersions or Clear.
 */
#include "engine/content/DownloadCache.h"

#include "engine/content/Bundle.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

fs::path DownloadCache::FileOf(const BundleInfo& bundle) const
{
    // The CRC is padded to eight hex digits: "maps" with 0x1a2b gives "maps.00001a2b" and then the
    // ending.
    return mFolder / fmt::format("{}.{:08x}{}", bundle.name, bundle.crc, Bundle::kEnding);
}

bool DownloadCache::Has(const BundleInfo& bundle) const
{
    std::error_code error;
    return std::cmp_equal(fs::file_size(FileOf(bundle), error), bundle.size);
}

bool DownloadCache::Verify(const BundleInfo& bundle) const
{
    constexpr std::size_t kPieceBytes = 1 << 16;
    std::ifstream stream(FileOf(bundle), std::ios::binary);
    std::string piece(kPieceBytes, '\0');
    std::uint32_t crc = 0;
    // The last read falls short and fails the stream, but gcount still tells what it got: 70000
    // bytes come as 65536 and then 4464.
    while (stream.read(piece.data(), kPieceBytes).gcount() > 0)
        crc = Crc32({piece.data(), std::size_t(stream.gcount())}, crc);
    // A missing file leaves the CRC at 0, which a bundle could really have, so the size is tested
    // too.
    if (Has(bundle) && crc == bundle.crc)
        return true;
    std::error_code error;
    fs::remove(FileOf(bundle), error);
    return false;
}

void DownloadCache::RemoveOtherVersions(const BundleInfo& bundle) const
{
    std::error_code error;
    for (const fs::path& file : Files()) {
        // With the dot in the prefix, "map" leaves "maps.00001a2b" alone.
        if (file.filename().string().starts_with(bundle.name + '.') && file != FileOf(bundle))
            fs::remove(file, error);
    }
}

bool DownloadCache::Clear() const
{
    std::error_code error;
    for (const fs::path& file : Files())
        fs::remove(file, error);
    // Errors of single files were ignored, so the folder is listed again to see what is left.
    return Files().empty();
}

std::int64_t DownloadCache::UsedBytes() const
{
    std::int64_t bytes = 0;
    for (const fs::path& file : Files()) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        bytes += error ? 0 : std::int64_t(size);
    }
    return bytes;
}

std::int64_t DownloadCache::AvailableBytes() const
{
    std::error_code error;
    const fs::space_info space = fs::space(mFolder, error);
    return UsedBytes() + (error ? 0 : std::int64_t(space.available));
}

std::vector<fs::path> DownloadCache::Files() const
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFolder, error)) {
        // This takes in what a broken-off download left behind.
        if (entry.path().filename().string().find(Bundle::kEnding) != std::string::npos)
            files.push_back(entry.path());
    }
    return files;
}

} // namespace engine
