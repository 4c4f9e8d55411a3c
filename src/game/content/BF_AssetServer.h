#pragma once

#include "engine/content/LoadedAsset.h"
#include "game/app/BFManager.h"
#include "game/content/catalogues/BotDatabaseSO.h"
#include "game/content/catalogues/CosmeticCatalogues.h"
#include "game/content/catalogues/GameLevelDatabaseSO.h"
#include "game/content/catalogues/SeasonPassDatabaseSO.h"
#include "game/content/manifest/BF_BundleManifestItem.h"

namespace engine {
class Image;
struct ContentResult;
struct Sprite;
} // namespace engine

namespace game {

struct AccoladeDatabaseSO;
struct DailyTaskDatabaseSO;
struct PacksDatabaseSO;
struct WeaponDatabaseSO;

/// The game's one door to its downloadable content, and the holder of the catalogues.
///
/// A load calls back in a later frame, and only on success; a failure raises `OnBundleDownloadError`, which opens the
/// error scene. What was loaded stays in memory for the session. Nothing calls back once the session is reset.
class BF_AssetServer final : public BFManager<BF_AssetServer>, public CosmeticCatalogues {
public:
    /// Whether it failed; the bare failure text, or "OK"; the bundle that failed.
    using PrecacheCompletion = Callback<bool, const std::string&, const std::string&>;
    /// The status, and the fractions done of the whole and of the item.
    using PrecacheProgress = Callback<const std::string&, float, float>;

    AssetKey PlayerVisualDatabaseRef = PlayerVisualsDatabaseSO::kKey;
    AssetKey EmojiDatabaseRef = EmojiDatabaseSO::kKey;
    AssetKey EmoteDatabaseRef = EmoteDatabaseSO::kKey;
    AssetKey TitleDatabaseRef = TitleDatabaseSO::kKey;
    AssetKey BannerDatabaseRef = BannerDatabaseSO::kKey;
    AssetKey PortalDatabaseRef = PortalDatabaseSO::kKey;
    AssetKey BlasterDatabaseRef = BlasterDatabaseSO::kKey;
    AssetKey WeaponDatabaseRef;
    AssetKey DailyTaskDatabaseRef;
    AssetKey BotDatabaseRef = BotDatabaseSO::kKey;
    AssetKey PacksDatabaseRef;
    AssetKey GameLevelDatabaseRef = GameLevelDatabaseSO::kKey;
    AssetKey SeasonPassDatabaseRef = SeasonPassDatabaseSO::kKey;
    Asset<AccoladeDatabaseSO> AccoladeDatabase;

    /// These, and those of `CosmeticCatalogues`, are empty until the precache has loaded them.
    Asset<WeaponDatabaseSO> WeaponDatabase;
    Asset<DailyTaskDatabaseSO> DailyTaskDatabase;
    Asset<BotDatabaseSO> BotDatabase;
    Asset<PacksDatabaseSO> PacksDatabase;
    Asset<GameLevelDatabaseSO> GameLevelDatabase;
    Asset<SeasonPassDatabaseSO> SeasonPassDatabase;

    Event<const BF_AssetBundleResponse&> OnBundleDownloadError;

    /// Takes the address of the content, before the precache.
    void Initialize(const std::string& aAddressablelPath);
    /// Downloads all that is labelled "precache", then loads the catalogues and the base rig. A failure goes to the
    /// completion alone.
    void PreCacheGlobalBundles(PrecacheCompletion completionCallback, PrecacheProgress progressCallback = {});
    bool IsPrecached() const { return mIsPrecached; }

    /// `LoadAsync<SceneObject>` loads a template.
    template <class T>
    void LoadAsync(const std::string& key, std::type_identity_t<Callback<Loaded<T>>> aCallback)
    {
        LoadOne(key, [aCallback](const LoadedAsset& asset) {
            const Loaded<T> typed = asset.As<T>();
            if (typed)
                aCallback(typed);
            return bool(typed);
        });
    }
    /// Gives the assets in the order of their keys, and an empty one for an empty key.
    void LoadObjectsAsync(std::vector<std::string> keys, Callback<const std::vector<LoadedAsset>&> aCallback = {});
    /// Makes nothing when the parent is destroyed meanwhile.
    void InstantiateAsync(const std::string& key, Callback<Ref<SceneObject>> aCallback = {},
                          SceneObject* parent = nullptr, bool instantiateInWorldSpace = false);
    /// Whether the mounted content has the key. A damaged entry counts, and fails when it is loaded.
    bool Holds(const std::string& key) const;
    /// For a caller that cannot wait a frame: makes a template that the mounted content holds. A failure to load or
    /// to build it is reported as any load's, and gives none.
    Ref<SceneObject> InstantiateNow(const std::string& key, SceneObject& parent);
    /// The same for the dormant template itself, to instantiate later.
    Ref<SceneObject> LoadTemplateNow(const std::string& key);
    /// The image is disabled until its sprite has come. Of several requests for one image, the last wins.
    void LoadSpriteAsync(const std::string& aSpriteRef, Image* aSpriteToSet, Callback<Asset<Sprite>> aCallback = {});
    /// Shows a sprite that is at hand, in place of any that the image is waiting for.
    void SetSprite(Asset<Sprite> sprite, Image& image);
    void LoadSceneAsync(const std::string& key, Callback<Ref<Scene>> aCallback = {},
                        LoadMode aLoadMode = LoadMode::Additive);

    /// The bundles of a key that failed, for the error screen to list. None for a key that is built in or unknown.
    static std::vector<BF_BundleManifestItem> RequiredBundles(std::string_view key);
    /// For the error screens' retry: fetches the index anew, then the bundle unless the cache has it undamaged.
    static void DownloadBundle(std::string bundleName, Callback<float> progress,
                               Callback<const BF_AssetBundleResponse&> completion);
    /// The same for all that is labelled "precache".
    static void DownloadPrecacheBundles(Callback<float> progress, Callback<const BF_AssetBundleResponse&> completion);

    static void CleanCache();
    static void UnloadUnusedAssets();
    /// Bundles stay mounted: an unused one costs only its table.
    static void UnloadAllBundles() {}

private:
    /// `accept` says whether the asset was of the wanted type.
    Task<> LoadOne(std::string key, std::function<bool(const LoadedAsset&)> accept);
    Task<> LoadMany(std::vector<std::string> keys, Callback<const std::vector<LoadedAsset>&> callback);
    Task<> LoadScene(std::string key, Callback<Ref<Scene>> callback, LoadMode mode);
    void Keep(const LoadedAsset& asset);
    void ReportFailedLoad(const std::string& key, std::string_view reason);

    Task<> Precache(PrecacheCompletion completion, PrecacheProgress progress);
    Task<ContentResult> LoadCatalogues();
    Task<ContentResult> LoadBaseRig();

    std::map<std::string, LoadedAsset> mLoaded;
    /// The images that wait for a sprite, each with the key that it asked for last.
    std::vector<std::pair<Ref<Image>, std::string>> mAwaitedSprites;
    bool mIsPrecached = false;
};
BOOST_DESCRIBE_STRUCT(BF_AssetServer, (Component),
                      (PlayerVisualDatabaseRef, EmojiDatabaseRef, EmoteDatabaseRef, TitleDatabaseRef, BannerDatabaseRef,
                       PortalDatabaseRef, BlasterDatabaseRef, WeaponDatabaseRef, DailyTaskDatabaseRef, BotDatabaseRef,
                       PacksDatabaseRef, GameLevelDatabaseRef, SeasonPassDatabaseRef, AccoladeDatabase))

} // namespace game
