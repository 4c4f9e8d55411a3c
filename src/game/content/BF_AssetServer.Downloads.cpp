/*
 * Downloads the game's asset bundles and loads the catalogues that the rest of the game reads.
 * Every download refreshes the content index first, then fetches one named bundle or the precache
 * set. The precache goes on to load the catalogues and then the base rig, which is found through
 * one of them. These are coroutines that report through callbacks, and since the server may be
 * gone after any wait, they check for that before touching its members. Initialize has to set the
 * content path before the first download.
 */
#include "game/content/BF_AssetServer.h"

#include "engine/content/ContentSystem.h"
#include "game/app/BF_Logger.h"
#include "game/app/StaticFunctions.h"
#include "game/content/manifest/AddressableActiveFolderRuntime.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"
#include "game/server/packs/PacksDatabaseSO.h"
#include "game/server/tasks/DailyTask.h"

namespace game {
namespace {

const std::string kPrecacheLabel = "precache";

ContentSystem& Content()
{
    return World::Current().Get<ContentSystem>();
}

/// Downloads one bundle or, with no name, those of the precache. The index comes first each time, because a mended
/// bundle may have a new CRC.
Task<ContentResult> Fetch(std::optional<std::string> bundleName, Callback<float> progress)
{
    const Task<ContentResult> indexing = Content().LoadIndex(ZRCustom::AddressableActiveFolderRuntime::Path);
    const ContentResult indexed = co_await indexing;
    // Without an index there is no telling which bundles to fetch, so its failure becomes the
    // result of the whole download.
    if (!indexed.Succeeded())
        co_return indexed;
    const std::vector<std::string> bundles =
        bundleName ? std::vector{*bundleName} : Content().BundlesLabelled(kPrecacheLabel);
    // Progress is reported for this part only; loading the index gives none.
    const Task<ContentResult> downloading = Content().Download(bundles, progress);
    co_return co_await downloading;
}

// Calls the completion on success and on failure alike. The parameters are taken by value because
// they must live in the coroutine until the download is over, long after the caller's own strings
// may be gone.
Task<> Answer(Task<ContentResult> fetching, std::string name, Callback<const BF_AssetBundleResponse&> completion)
{
    const ContentResult result = co_await fetching;
    if (!result.Succeeded())
        BF_Logger::LogWarning("Error downloading {}:{}", result.bundleName, result.error);
    completion({result.Succeeded(), name});
}

} // namespace

void BF_AssetServer::Initialize(const std::string& aAddressablelPath)
{
    BF_Logger::LogAppTrace("BF_AssetServer:Initialize|Begin Asset Server Initialize");
    // Fetch reads this path each time it loads the index, so a later change takes effect with the
    // next download.
    ZRCustom::AddressableActiveFolderRuntime::Path = aAddressablelPath;
    const DownloadCache& cache = Content().Cache();
    BF_Logger::LogAppTrace("BF_AssetServer:Initialize|Adressable path: {3}   Path {0} Size {1}/{2}",
                           cache.Folder().string(), StaticFunctions::BytesToMegs(cache.UsedBytes()),
                           StaticFunctions::BytesToMegs(cache.AvailableBytes()), aAddressablelPath);
}

void BF_AssetServer::PreCacheGlobalBundles(PrecacheCompletion completionCallback, PrecacheProgress progressCallback)
{
    // The task is not kept; the outcome reaches the caller through the callbacks alone.
    Precache(std::move(completionCallback), std::move(progressCallback));
}

Task<> BF_AssetServer::Precache(PrecacheCompletion completion, PrecacheProgress progress)
{
    // Tested after each wait, because the server can be destroyed while the coroutine is
    // suspended.
    const Ref<BF_AssetServer> self = this;
    BF_Logger::LogAppTrace("BF_AssetServer:PreCacheGlobalBundles|Begin Precache Global bundles");
    const Callback<float> report(this, [progress](float fraction) { progress(kPrecacheLabel, 0, fraction); });
    const Task<ContentResult> fetching = Fetch(std::nullopt, report);
    ContentResult result = co_await fetching;
    if (self && result.Succeeded()) {
        BF_Logger::LogAppTrace("BF_AssetServer:PreCacheGlobalBundles|Finished Precache bundles, bytes downloaded: {0}",
                               result.bytesDownloaded);
        result = co_await LoadCatalogues();
    }
    // Has to follow the catalogues, since the rig's key is read from PlayerVisualDatabase.
    if (self && result.Succeeded())
        result = co_await LoadBaseRig();
    // A server that a restart has just let go of tells its session, which goes with it, nothing more.
    if (!self || Object().IsBeingDestroyed())
        co_return;

    if (result.Succeeded()) {
        // Set before the completion runs, so code called from there already finds the precache
        // done. The completion's first argument is true for a failure, the reverse of Succeeded().
        mIsPrecached = true;
        completion(false, "OK", "");
    } else {
        BF_Logger::LogError("PreCacheGlobalBundles fail: {} ({})", result.error, result.bundleName);
        completion(true, result.error, result.bundleName);
    }
}

Task<ContentResult> BF_AssetServer::LoadCatalogues()
{
    const Ref<BF_AssetServer> self = this;
    // The order must match that of takeInOrder below, as assets are matched to members by position
    // alone. A new catalogue goes into both lists at the same place; put in only one, it shifts
    // all that follow it.
    const std::vector<std::string> keys{
        PlayerVisualDatabaseRef, EmojiDatabaseRef,     EmoteDatabaseRef,     TitleDatabaseRef,     BannerDatabaseRef,
        PortalDatabaseRef,       BlasterDatabaseRef,   WeaponDatabaseRef,    DailyTaskDatabaseRef, BotDatabaseRef,
        PacksDatabaseRef,        GameLevelDatabaseRef, SeasonPassDatabaseRef};
    const Task<LoadResult> loading = Content().Load(keys);
    LoadResult result = co_await loading;
    // When the server is gone the result is returned without storing anything, and Precache makes
    // the same check before it goes on.
    if (!self || !result.Succeeded())
        co_return result;

    std::size_t position = 0;
    const auto take = [&]<class T>(Asset<T>& catalogue) {
        catalogue = result.assets[position].template As<T>();
        // A bad catalogue does not end the loop. The others are still taken, and if several are
        // bad the last one is reported: at position 4 that is BannerDatabaseRef.
        if (!catalogue) {
            result.error = fmt::format("catalogue {} is missing or of the wrong type", position);
            result.bundleName = keys[position];
        }
        ++position;
    };
    // The fold over the comma operator runs from left to right, which is what keeps position in
    // step with the members.
    const auto takeInOrder = [&](auto&... catalogues) { (take(catalogues), ...); };
    takeInOrder(PlayerVisualDatabase, EmojiDatabase, EmoteDatabase, TitleDatabase, BannerDatabase, PortalDatabase,
                BlasterDatabase, WeaponDatabase, DailyTaskDatabase, BotDatabase, PacksDatabase, GameLevelDatabase,
                SeasonPassDatabase);
    co_return result;
}

Task<ContentResult> BF_AssetServer::LoadBaseRig()
{
    // A handle of its own, so nothing after the wait reads a member of the server.
    const Asset<PlayerVisualsDatabaseSO> visuals = PlayerVisualDatabase;
    const Task<LoadResult> loading = Content().Load({visuals->BaseRig});
    const LoadResult result = co_await loading;
    if (!result.Succeeded())
        co_return result;
    visuals->mBaseRigPreLoaded = result.assets.front().As<SceneObject>();
    // Covers an asset that loaded but is no SceneObject. The rig's key stands in the place of the
    // bundle's name in the report.
    if (!visuals->mBaseRigPreLoaded)
        co_return ContentResult{"the base rig is no template", visuals->BaseRig};
    co_return result;
}

std::vector<BF_BundleManifestItem> BF_AssetServer::RequiredBundles(std::string_view key)
{
    std::vector<BF_BundleManifestItem> items;
    for (const std::string& name : Content().BundlesOf(key)) {
        const BundleInfo* bundle = Content().Index().Find(name);
        // A bundle that the index does not know is still listed, with a CRC of 0.
        items.push_back({.Name = name, .CRC = bundle ? bundle->crc : 0});
    }
    return items;
}

void BF_AssetServer::DownloadBundle(std::string bundleName, Callback<float> progress,
                                    Callback<const BF_AssetBundleResponse&> completion)
{
    // The name is copied into both calls and not moved, because the order in which arguments are
    // evaluated is not fixed.
    Answer(Fetch(bundleName, std::move(progress)), bundleName, std::move(completion));
}

void BF_AssetServer::DownloadPrecacheBundles(Callback<float> progress,
                                             Callback<const BF_AssetBundleResponse&> completion)
{
    // The response carries the label "precache" as its name, since no single bundle was asked for.
    Answer(Fetch(std::nullopt, std::move(progress)), kPrecacheLabel, std::move(completion));
}

void BF_AssetServer::CleanCache()
{
    BF_Logger::LogAppTrace(Content().ClearCache() ? "BF_AssetServer:CleanCache|Successfully cleaned the cache."
                                                  : "BF_AssetServer:CleanCache|Cache is being used.");
}

} // namespace game
