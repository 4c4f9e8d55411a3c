#pragma once

#include "engine/content/LoadedAsset.h"
#include "game/Prelude.h"

namespace game {

/// How one load ended.
struct AssetLoad {
    LoadedAsset asset;
    /// Empty on success.
    std::string error;
};

/// A load that every caller who wants the same key shares. It always completes.
using LoadHandle = Task<AssetLoad>;

/// A load whose result is taken as an asset of type `T`, as a template, or as a component on a template.
template <class T>
struct TypedLoadHandle {
    std::optional<LoadHandle> load;

    bool IsDone() const { return load && load->IsDone(); }

    /// Null while it is not done, after a failure, and for another type.
    auto Result() const
    {
        const LoadedAsset asset = IsDone() ? load->Result().asset : LoadedAsset();
        if constexpr (std::derived_from<T, Component>) {
            const Ref<SceneObject> object = asset.As<SceneObject>();
            return object ? object->GetComponent<T>() : nullptr;
        } else {
            return asset.As<T>();
        }
    }
};

/// Loads and unloads content by key or by label, and keeps the record of what is loading and what is loaded. A key is
/// never in both. A failed load is logged and forgotten.
class AddressableAssetManager {
public:
    static constexpr std::string_view m_baseErr = "<color=#ffa500>AddressableAssetManagerError:</color>";

    static inline Event<const std::string&, const LoadHandle&> OnAssetLoaded;
    static inline Event<const std::string&> OnAssetUnLoaded;

    /// True when it was loaded already; false while its load, new or not, is pending.
    template <class T>
    static bool GetOrLoadObjectAsync(const std::string& aRef, TypedLoadHandle<T>& handle)
    {
        handle.load = GetOrLoad(aRef);
        return IsLoaded(aRef);
    }
    template <std::derived_from<Component> T>
    static bool GetOrLoadComponentAsync(const std::string& aRef, TypedLoadHandle<T>& handle)
    {
        return GetOrLoadObjectAsync(aRef, handle);
    }

    /// False, with no result, when the key is not loaded.
    template <class T>
    static bool GetObjectSync(const std::string& aRef, Loaded<T>& result)
    {
        CheckRuntimeKey(aRef);
        result = TypedLoadHandle<T>{FinishedLoad(aRef)}.Result();
        return IsLoaded(aRef);
    }
    template <std::derived_from<Component> T>
    static bool GetComponentSync(const std::string& aRef, Ref<T>& result)
    {
        result = TypedLoadHandle<T>{FinishedLoad(aRef)}.Result();
        return IsLoaded(aRef);
    }

    /// The load of a key, started now unless it is running or has succeeded.
    static LoadHandle GetOrLoad(const std::string& aRef);
    static Task<std::vector<LoadHandle>> LoadAssetsByLabelAsync(const std::string& label);

    /// A load in flight is cancelled: it completes as a failure.
    static void Unload(const std::string& key);
    static void UnloadByLabel(const std::string& label);
    static void DestroyAllInstances(const std::string& aRef);

    static bool IsLoaded(const std::string& key);
    static bool IsLoading(const std::string& key);
    static bool IsInstantiated(const std::string& key);
    static std::vector<LoadedAsset> LoadedAssets();
    static int loadedAssetCount();
    static int loadingAssetCount();
    static int instantiatedObjects();

    /// Throws `std::invalid_argument` for a reference that is not set.
    static void CheckRuntimeKey(const std::string& aRef);
    /// Gives the whole key that a name stands for. False when no asset, or more than one, has that name.
    static bool GetKeyLocationID(const std::string& key, std::string& internalId);
    /// The whole keys of those locations that name exactly one asset.
    static std::vector<std::string> GetKeysFromLocation(const std::vector<std::string>& locations);

private:
    static std::optional<LoadHandle> FinishedLoad(const std::string& key);
};

} // namespace game
