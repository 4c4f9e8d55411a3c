#pragma once

#include "engine/content/AssetLibrary.h"

namespace engine {

/// What loading a `T` gives: for `SceneObject` a template, otherwise a shared asset.
template <class T>
using Loaded = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<SceneObject>, Asset<T>>;

/// An asset of any type, which stays in memory while this is held.
class LoadedAsset {
public:
    LoadedAsset() = default;
    /// Throws `DataError` when it cannot be loaded. A scene is only looked for.
    LoadedAsset(AssetLibrary& library, std::string_view key);

    explicit operator bool() const { return mLibrary != nullptr; }
    const std::string& Key() const { return mKey; }

    /// Null when it is empty or of another type.
    template <class T>
    Loaded<T> As() const
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return mTemplate;
        } else {
            try {
                return mData ? mLibrary->Load<T>(mKey) : nullptr;
            } catch (const DataError&) {
                return nullptr;
            }
        }
    }

private:
    AssetLibrary* mLibrary = nullptr;
    std::string mKey;
    Ref<SceneObject> mTemplate;
    std::shared_ptr<const void> mData;
};

} // namespace engine
