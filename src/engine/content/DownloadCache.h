#pragma once

#include "engine/content/ContentIndex.h"

namespace engine {

/// The folder of downloaded bundles. It holds at most one version of each.
class DownloadCache {
public:
    DownloadCache() = default;
    explicit DownloadCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return mFolder; }
    std::filesystem::path FileOf(const BundleInfo& bundle) const;

    /// Whether this version is there, without reading it.
    bool Has(const BundleInfo& bundle) const;
    /// Reads it through, and deletes it unless its size and CRC are right.
    bool Verify(const BundleInfo& bundle) const;
    void RemoveOtherVersions(const BundleInfo& bundle) const;
    /// Says whether every bundle is gone.
    bool Clear() const;

    std::int64_t UsedBytes() const;
    /// What it uses and what its disk has free.
    std::int64_t AvailableBytes() const;

private:
    std::vector<std::filesystem::path> Files() const;

    std::filesystem::path mFolder;
};

} // namespace engine
