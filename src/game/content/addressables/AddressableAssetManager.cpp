/*
 * Shares one load among all who ask for the same key, and tracks it in a `Record` held by the
 * current world. `GetOrLoad` returns a finished load, joins a pending one or starts `RunLoad`,
 * which moves the key from the loading map to the loaded one on success. `Unload` takes the key
 * out of whichever map has it. The maps are keyed by the whole key, so lookups go through
 * `WholeKey` first.
 */
#include "game/content/addressables/AddressableAssetManager.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Strings.h"
#include "game/content/addressables/LoadAssetsByLabelOperation.h"

namespace game {
namespace {

/// Kept by the world, whose assets it refers to.
struct Record final : Tracked {
    explicit Record(World&) {}

    // The callers waiting for a key all hold the task of its one completion.
    std::map<std::string, Completion<AssetLoad>> m_LoadingAssets;
    // Holds successes only; a failed key is in neither map, so the next request loads it afresh.
    std::map<std::string, LoadHandle> m_LoadedAssets;
    std::map<std::string, std::vector<Ref<SceneObject>>> m_InstantiatedObjects;
};

Record& TheRecord()
{
    return World::Current().Get<Record>();
}

ContentSystem& Content()
{
    return World::Current().Get<ContentSystem>();
}

/// So that an asset has one entry, by whichever of its names it is asked for.
std::string WholeKey(const std::string& key)
{
    // A name that stands for no asset, or for several, is used as it is, so that its load can
    // still be tracked and can fail with an error.
    std::string whole;
    return AddressableAssetManager::GetKeyLocationID(key, whole) ? whole : key;
}

// Both arguments are copies, since `Unload` may remove the map entry they came from before the
// load ends.
Task<> RunLoad(std::string key, Completion<AssetLoad> completion)
{
    const Task<LoadResult> loading = Content().Load({key});
    const LoadResult result = co_await loading;
    const LoadHandle handle = completion.GetTask();
    // Only `Unload` can have completed it by now. Going on would complete it twice, and after
    // load, unload, load of one key it would also erase the entry of the second load.
    const bool wasCancelled = handle.IsDone();
    if (wasCancelled)
        co_return;

    TheRecord().m_LoadingAssets.erase(key);
    if (!result.Succeeded()) {
        Log::Error("{}Cannot load '{}': {}", AddressableAssetManager::m_baseErr, key, result.error);
        completion.Complete(AssetLoad{.error = result.error});
        co_return;
    }
    // Recorded before completion, so that whoever is waiting finds the key loaded when it resumes.
    TheRecord().m_LoadedAssets.emplace(key, handle);
    completion.Complete(AssetLoad{result.assets.front()});
    // Raised after completion, so handlers can read the result from the handle.
    AddressableAssetManager::OnAssetLoaded.Raise(key, handle);
}

} // namespace

LoadHandle AddressableAssetManager::GetOrLoad(const std::string& aRef)
{
    CheckRuntimeKey(aRef);
    if (const std::optional<LoadHandle> finished = FinishedLoad(aRef))
        return *finished;
    // Adds a completion only if the key has none. `isNew` therefore starts one load, and later
    // callers get the same task.
    const auto [entry, isNew] = TheRecord().m_LoadingAssets.try_emplace(WholeKey(aRef));
    if (isNew)
        RunLoad(entry->first, entry->second);
    return entry->second.GetTask();
}

Task<std::vector<LoadHandle>> AddressableAssetManager::LoadAssetsByLabelAsync(const std::string& label)
{
    return LoadAssetsByLabelOperation::Execute(label);
}

void AddressableAssetManager::Unload(const std::string& key)
{
    const std::string whole = WholeKey(key);
    // Taking the entry out first means that a waiter which asks for the key again on cancellation
    // starts a new load instead of joining the dead one.
    const auto inFlight = TheRecord().m_LoadingAssets.extract(whole);
    if (!inFlight && TheRecord().m_LoadedAssets.erase(whole) == 0) {
        Log::Warning("{}Cannot Unload Runtime '{}': it is not loading or loaded.", m_baseErr, key);
        return;
    }
    // Checked first because `DestroyAllInstances` warns when there are none.
    if (IsInstantiated(whole))
        DestroyAllInstances(whole);
    // Wakes the waiters with an error, and marks the load as cancelled for `RunLoad`, which may
    // still be waiting for its content.
    if (inFlight)
        inFlight.mapped().Complete(AssetLoad{.error = "the load was cancelled"});
    // Carries the whole key even if the caller used another name, and is raised for a cancelled
    // load as well.
    OnAssetUnLoaded.Raise(whole);
}

void AddressableAssetManager::UnloadByLabel(const std::string& label)
{
    if (IsBlank(label)) {
        Log::Error("Label cannot be empty");
        return;
    }
    const std::vector<std::string> keys = GetKeysFromLocation(Content().KeysLabelled(label));
    if (keys.empty())
        Log::Error("Cannot Unload by label '{}'", label);
    for (const std::string& key : keys) {
        // Assets of the label that were not requested, or are already unloaded, are passed over
        // without the warning in `Unload`.
        if (IsLoaded(key) || IsLoading(key))
            Unload(key);
    }
}

void AddressableAssetManager::DestroyAllInstances(const std::string& aRef)
{
    CheckRuntimeKey(aRef);
    // The record is removed before the objects are destroyed, so `IsInstantiated` is already false
    // by then.
    const auto instances = TheRecord().m_InstantiatedObjects.extract(WholeKey(aRef));
    if (!instances) {
        Log::Warning("AssetReference '{}' has not been instantiated. 0 Instance destroyed.", aRef);
        return;
    }
    // Goes from the last recorded instance to the first.
    for (auto object = instances.mapped().rbegin(); object != instances.mapped().rend(); ++object)
        Destroy(*object);
}

bool AddressableAssetManager::IsLoaded(const std::string& key)
{
    return FinishedLoad(key).has_value();
}

bool AddressableAssetManager::IsLoading(const std::string& key)
{
    return TheRecord().m_LoadingAssets.contains(WholeKey(key));
}

bool AddressableAssetManager::IsInstantiated(const std::string& key)
{
    return TheRecord().m_InstantiatedObjects.contains(WholeKey(key));
}

std::vector<LoadedAsset> AddressableAssetManager::LoadedAssets()
{
    std::vector<LoadedAsset> assets;
    // The order is that of the whole keys, not of loading.
    for (const auto& entry : TheRecord().m_LoadedAssets)
        assets.push_back(entry.second.Result().asset);
    return assets;
}

int AddressableAssetManager::loadedAssetCount()
{
    return int(TheRecord().m_LoadedAssets.size());
}

int AddressableAssetManager::loadingAssetCount()
{
    return int(TheRecord().m_LoadingAssets.size());
}

int AddressableAssetManager::instantiatedObjects()
{
    // Counts keys, not objects: three instances recorded under one key give 1.
    return int(TheRecord().m_InstantiatedObjects.size());
}

void AddressableAssetManager::CheckRuntimeKey(const std::string& aRef)
{
    if (IsBlank(aRef))
        throw std::invalid_argument(fmt::format("{}RuntimeKey is not valid for '{}'.", m_baseErr, aRef));
}

bool AddressableAssetManager::GetKeyLocationID(const std::string& key, std::string& internalId)
{
    const std::string* whole = Content().ResolveKey(key);
    // Written on failure too: the caller's string is then emptied, so it must not hold the only
    // copy of something needed.
    internalId = whole ? *whole : "";
    return whole != nullptr;
}

std::vector<std::string> AddressableAssetManager::GetKeysFromLocation(const std::vector<std::string>& locations)
{
    std::vector<std::string> keys;
    for (const std::string& location : locations) {
        // Names that do not resolve are dropped, so the result can be shorter than the input.
        if (std::string whole; GetKeyLocationID(location, whole))
            keys.push_back(whole);
    }
    return keys;
}

std::optional<LoadHandle> AddressableAssetManager::FinishedLoad(const std::string& key)
{
    const auto found = TheRecord().m_LoadedAssets.find(WholeKey(key));
    return found != TheRecord().m_LoadedAssets.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace game
