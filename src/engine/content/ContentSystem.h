#pragma once

#include "engine/content/Bundle.h"
#include "engine/content/DownloadCache.h"
#include "engine/content/KeyDirectory.h"
#include "engine/content/LoadedAsset.h"
#include "engine/core/Task.h"

namespace engine {

struct ContentResult {
    /// Empty on success. A network failure is exactly "NoInternetConnection", "Cannot resolve destination host" or
    /// "Failed to receive data"; a download that differs from the index is "CRC Mismatch".
    std::string error;
    /// The bundle, or the index file, that failed.
    std::string bundleName;
    std::int64_t bytesDownloaded = 0;

    bool Succeeded() const { return error.empty(); }
};

struct LoadResult : ContentResult {
    /// In the order of their keys; none after a failure.
    std::vector<LoadedAsset> assets;
    std::string failedKey;
};

/// The packed content as the world's source of assets: `world.Get<ContentSystem>()`. An asset can be loaded once its
/// bundle is mounted, which for a downloadable one takes `LoadIndex` and then `Download` or `Prepare`.
class ContentSystem final : public Tracked, public AssetSource {
public:
    explicit ContentSystem(World& world) : mWorld(world) {}

    /// Where the build puts the packer's output: beside the program.
    static std::filesystem::path DefaultFolder();

    /// Mounts what ships with the app, and becomes the world's source. Throws `DataError` when that is missing.
    void MountBuiltIn(const std::filesystem::path& packedFolder, const std::filesystem::path& cacheFolder);
    /// For tools and tests: mounts the downloadable bundles too, from where they lie. Nothing is fetched after it.
    void MountEverything(const std::filesystem::path& packedFolder = DefaultFolder());

    /// Fetches the index from the address of the remote folder.
    Task<ContentResult> LoadIndex(std::string rootUrl);
    const ContentIndex& Index() const { return mIndex; }

    /// These two give the dependencies as well. A built-in or unknown key has no bundles.
    std::vector<std::string> BundlesLabelled(std::string_view label) const;
    std::vector<std::string> BundlesOf(std::string_view key) const;
    std::vector<std::string> KeysLabelled(std::string_view label) const;
    /// The whole key of an asset, downloaded or not; null when there is none.
    const std::string* ResolveKey(std::string_view name) const { return mKeys.Resolve(name); }
    /// Of the built-in bundle and of every bundle in the index.
    const std::set<std::string, std::less<>>& Keys() const { return mKeys.Keys(); }

    /// The bytes of those that the cache lacks.
    std::int64_t DownloadSize(const std::vector<std::string>& bundles) const;
    /// Checks each bundle in the cache, fetches those that are missing or damaged, and mounts them. It stops at the
    /// first failure. Progress runs from 0 to 1.
    Task<ContentResult> Download(std::vector<std::string> bundles, Callback<float> onProgress = {});
    /// Mounts whatever these assets need and is not mounted yet. It never finishes in the frame of the call.
    Task<ContentResult> Prepare(std::vector<std::string> keys);
    /// Prepares the assets and loads them. An empty key gives an empty asset.
    Task<LoadResult> Load(std::vector<std::string> keys);

    const DownloadCache& Cache() const { return mCache; }
    /// False while a download is using it. What is mounted stays usable.
    bool ClearCache();

    std::shared_ptr<const AssetData> Find(std::string_view key) override;

private:
    struct Mounted {
        Bundle bundle;
        std::uint32_t crc;
    };

    void UseIndex(ContentIndex index);
    void AddWithDependencies(const BundleInfo& bundle, std::vector<std::string>& names) const;
    Task<ContentResult> Obtain(BundleInfo bundle, Callback<std::int64_t, std::int64_t> onProgress);
    void Mount(const BundleInfo& bundle, const std::filesystem::path& file);

    World& mWorld;
    std::optional<Bundle> mBuiltIn;
    std::map<std::string, Mounted> mMounted;
    ContentIndex mIndex;
    KeyDirectory mKeys;
    DownloadCache mCache;
    std::string mRootUrl;
    bool mEverythingIsLocal = false;
    bool mDownloading = false;
};

} // namespace engine
