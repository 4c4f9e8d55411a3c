/*
 * Decides which bundle an asset comes from, and fetches bundles that are not at hand. MountBuiltIn
 * comes first, as UseIndex needs the built-in keys, and LoadIndex then swaps in the downloaded
 * index. Load calls Prepare, which passes the unmounted bundles of its keys to Download, and
 * Obtain verifies, fetches if need be, and mounts each one. The asset library reaches the result
 * through Find. MountEverything takes the bundles from a local folder instead.
 */
#include "engine/content/ContentSystem.h"

#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A bundle may take as long as it likes, provided that it keeps coming.
constexpr double kStallSeconds = 30;
constexpr const char* kCrcMismatch = "CRC Mismatch";

void AddOnce(std::vector<std::string>& names, const std::string& name)
{
    // A linear search that keeps the names in the order in which they first came.
    if (std::ranges::count(names, name) == 0)
        names.push_back(name);
}

} // namespace

std::filesystem::path ContentSystem::DefaultFolder()
{
    return ProgramFolder() / "content";
}

void ContentSystem::MountBuiltIn(const std::filesystem::path& packedFolder, const std::filesystem::path& cacheFolder)
{
    mBuiltIn.emplace(packedFolder / ContentIndex::kBuiltInFile);
    mCache = DownloadCache(cacheFolder);
    // An empty index lists no bundle, so this unmounts whatever was mounted and leaves just the
    // built-in keys. It needs mBuiltIn to be set already.
    UseIndex({});
    mWorld.Assets().SetSource(this);
    mWorld.Get<Localization>().Reload();
}

void ContentSystem::MountEverything(const std::filesystem::path& packedFolder)
{
    MountBuiltIn(packedFolder, {});
    const std::filesystem::path remote = packedFolder / ContentIndex::kRemoteFolder;
    const std::optional<ContentIndex> index =
        TryFromJson<ContentIndex>(ReadFile(remote / ContentIndex::kFile).value_or(""));
    if (!index)
        throw DataError(fmt::format("{}: the index cannot be read", (remote / ContentIndex::kFile).string()));
    // Must come before the mounts: UseIndex drops mounted bundles that the index does not list,
    // and the loop below runs over mIndex.
    UseIndex(*index);
    for (const BundleInfo& bundle : mIndex.bundles)
        Mount(bundle, remote / fmt::format("{}{}", bundle.name, Bundle::kEnding));
    // From here on LoadIndex and Obtain succeed without the network, and DownloadSize is 0.
    mEverythingIsLocal = true;
    mWorld.Get<Localization>().Reload();
}

Task<ContentResult> ContentSystem::LoadIndex(std::string rootUrl)
{
    if (mEverythingIsLocal)
        co_return {};
    // Obtain puts bundle names straight after the root, so it has to end in a slash.
    if (!rootUrl.ends_with('/'))
        rootUrl += '/';
    const std::string file(ContentIndex::kFile);
    const HttpRequest request{.url = rootUrl + file};
    const HttpResponse response = co_await mWorld.Get<HttpClient>().Fetch(request);
    if (!response.IsSuccess())
        co_return ContentResult{response.ErrorText(), file};
    std::optional<ContentIndex> index = TryFromJson<ContentIndex>(response.body);
    if (!index || index->bundles.empty())
        co_return ContentResult{"The content index is damaged", file};
    // Set once the index has been parsed and lists at least one bundle, so a failed refresh leaves
    // the former root and index in use.
    mRootUrl = rootUrl;
    UseIndex(std::move(*index));
    co_return {};
}

// A mounted bundle stays if the new index lists its name with the same CRC. If any other is
// dropped, the library is cleared too, since it may hold objects that were loaded from it.
void ContentSystem::UseIndex(ContentIndex index)
{
    mIndex = std::move(index);
    const auto isOutdated = [this](const auto& entry) {
        const BundleInfo* current = mIndex.Find(entry.first);
        return !current || current->crc != entry.second.crc;
    };
    if (std::erase_if(mMounted, isOutdated) > 0)
        mWorld.Assets().Clear();

    mKeys = {};
    for (const std::string& key : mBuiltIn.value().Keys())
        mKeys.Add(key);
    // Keys of listed bundles count before their download, so that BundlesOf can resolve a key
    // whose bundle is still to be fetched.
    for (const BundleInfo& bundle : mIndex.bundles) {
        for (const std::string& key : bundle.keys)
            mKeys.Add(key);
    }
}

void ContentSystem::AddWithDependencies(const BundleInfo& bundle, std::vector<std::string>& names) const
{
    AddOnce(names, bundle.name);
    // One level is enough, because a bundle's list already names the dependencies of its
    // dependencies.
    for (const std::string& dependency : bundle.dependencies)
        AddOnce(names, dependency);
}

std::vector<std::string> ContentSystem::BundlesLabelled(std::string_view label) const
{
    std::vector<std::string> names;
    for (const BundleInfo& bundle : mIndex.bundles) {
        if (std::ranges::count(bundle.labels, label) > 0)
            AddWithDependencies(bundle, names);
    }
    return names;
}

// The first name is a bundle that holds the key itself, with dependencies after it; Load relies on
// this to name the bundle at fault. An unresolved key gives an empty list.
std::vector<std::string> ContentSystem::BundlesOf(std::string_view key) const
{
    const std::string* whole = ResolveKey(key);
    std::vector<std::string> names;
    for (const BundleInfo& bundle : mIndex.bundles) {
        if (whole && std::ranges::count(bundle.keys, *whole) > 0)
            AddWithDependencies(bundle, names);
    }
    return names;
}

std::vector<std::string> ContentSystem::KeysLabelled(std::string_view label) const
{
    std::vector<std::string> keys;
    for (const BundleInfo& bundle : mIndex.bundles) {
        if (std::ranges::count(bundle.labels, label) > 0)
            keys.insert(keys.end(), bundle.keys.begin(), bundle.keys.end());
    }
    return keys;
}

// Names that the index lacks and bundles already in the cache add nothing.
std::int64_t ContentSystem::DownloadSize(const std::vector<std::string>& bundles) const
{
    std::int64_t bytes = 0;
    for (const std::string& name : bundles) {
        if (const BundleInfo* bundle = mIndex.Find(name); bundle && !mEverythingIsLocal && !mCache.Has(*bundle))
            bytes += bundle->size;
    }
    return bytes;
}

Task<ContentResult> ContentSystem::Download(std::vector<std::string> bundles, Callback<float> onProgress)
{
    // One at a time, so that two callers who want the same bundle fetch it once.
    co_await Until([this] { return !mDownloading; });
    // While this is set, ClearCache refuses, so no file is removed beneath a running download.
    mDownloading = true;
    const std::int64_t expected = DownloadSize(bundles);
    ContentResult total;
    const Callback<std::int64_t, std::int64_t> report(this, [&](std::int64_t received, std::int64_t) {
        // With bundles of 300 and 100 bytes, 50 bytes into the second gives (300 + 50) / 400 =
        // 0.875. The clamp covers a cached file that DownloadSize left out but Obtain had to fetch
        // again. If nothing was expected, this reports 0 until the final 1.
        onProgress(expected > 0 ? Clamp01(float(total.bytesDownloaded + received) / float(expected)) : 0);
    });
    for (const std::string& name : bundles) {
        // This failure stands unless the index lists the name.
        ContentResult result{"The content index has no such bundle", name};
        if (const BundleInfo* listed = mIndex.Find(name)) {
            const Task<ContentResult> obtaining = Obtain(*listed, report);
            result = co_await obtaining;
        }
        // Bytes add up across bundles, and those of earlier bundles are still reported when a
        // later one fails.
        total = {result.error, result.bundleName, total.bytesDownloaded + result.bytesDownloaded};
        if (!total.Succeeded())
            break;
    }
    mDownloading = false;
    // Done after a failure as well, because bundles earlier in the list may have been mounted.
    mWorld.Get<Localization>().Reload();
    if (total.Succeeded())
        onProgress(1);
    co_return total;
}

// Takes the bundle by value, because LoadIndex may replace mIndex while this waits, and a
// reference into it would dangle.
Task<ContentResult> ContentSystem::Obtain(BundleInfo bundle, Callback<std::int64_t, std::int64_t> onProgress)
{
    // Checking reads the whole file, so each bundle has a frame of its own.
    co_await NextFrame();
    if (mEverythingIsLocal)
        co_return {};

    ContentResult result;
    if (!mCache.Verify(bundle)) {
        const HttpRequest request{.url = fmt::format("{}{}{}", mRootUrl, bundle.name, Bundle::kEnding),
                                  .totalSeconds = 0,
                                  .stallSeconds = kStallSeconds,
                                  .maxBytes = bundle.size,
                                  .saveTo = mCache.FileOf(bundle),
                                  .onProgress = onProgress};
        const HttpResponse response = co_await mWorld.Get<HttpClient>().Fetch(request);
        // A response over the listed size goes on to Verify, so a file refused there is reported
        // as a CRC mismatch and not as a failed request.
        if (!response.IsSuccess() && response.failure != HttpFailure::TooLarge)
            co_return ContentResult{response.ErrorText(), bundle.name};
        if (!mCache.Verify(bundle))
            co_return ContentResult{kCrcMismatch, bundle.name};
        mCache.RemoveOtherVersions(bundle);
        result.bytesDownloaded = bundle.size;
    }
    // Opening the bundle reads its table, and damage found there becomes a result, as the other
    // failures do.
    try {
        Mount(bundle, mCache.FileOf(bundle));
    } catch (const DataError& error) {
        result = {error.what(), bundle.name};
    }
    co_return result;
}

void ContentSystem::Mount(const BundleInfo& bundle, const std::filesystem::path& file)
{
    // Replaces an earlier mount of the same name. Assets already handed out can still read their
    // payloads, since they share the earlier file. The CRC is kept for UseIndex to compare.
    mMounted.insert_or_assign(bundle.name, Mounted{Bundle(file), bundle.crc});
}

Task<ContentResult> ContentSystem::Prepare(std::vector<std::string> keys)
{
    co_await NextFrame();
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        for (const std::string& bundle : BundlesOf(key)) {
            if (!mMounted.contains(bundle))
                AddOnce(missing, bundle);
        }
    }
    // When all is mounted this returns without queueing behind a download in progress.
    if (missing.empty())
        co_return {};
    const Task<ContentResult> download = Download(missing);
    co_return co_await download;
}

Task<LoadResult> ContentSystem::Load(std::vector<std::string> keys)
{
    const Task<ContentResult> preparing = Prepare(keys);
    LoadResult result;
    static_cast<ContentResult&>(result) = co_await preparing;
    // The keys are tried even after a failed download, to find the first one that cannot be loaded
    // and report it as failedKey.
    for (const std::string& key : keys) {
        try {
            // An empty key gives an empty asset, so that on success assets has the same length and
            // order as keys.
            result.assets.push_back(key.empty() ? LoadedAsset() : LoadedAsset(mWorld.Assets(), key));
        } catch (const DataError& error) {
            // After a failed download, that failure says more than the asset's absence does.
            if (result.Succeeded()) {
                const std::vector<std::string> bundles = BundlesOf(key);
                result.error = error.what();
                result.bundleName = bundles.empty() ? key : bundles.front();
            }
            result.failedKey = key;
            break;
        }
    }
    // All or nothing: one failure discards the assets that did load.
    if (!result.Succeeded())
        result.assets.clear();
    co_return result;
}

bool ContentSystem::ClearCache()
{
    return !mDownloading && mCache.Clear();
}

std::shared_ptr<const AssetData> ContentSystem::Find(std::string_view key)
{
    const std::string* whole = ResolveKey(key);
    if (!whole)
        return nullptr;
    // Mounted bundles are asked before the built-in one, so a downloaded asset takes the place of
    // a built-in asset with the same key. A listed key whose bundle is not mounted can still come
    // out null.
    for (auto& entry : mMounted) {
        if (auto data = entry.second.bundle.Find(*whole))
            return data;
    }
    return mBuiltIn->Find(*whole);
}

} // namespace engine
