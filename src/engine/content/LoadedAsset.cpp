/*
 * Lets the type in an asset's data choose between a template and a shared asset, and for a scene
 * keeps just the key.
 */
#include "engine/content/LoadedAsset.h"

namespace engine {

LoadedAsset::LoadedAsset(AssetLibrary& library, std::string_view key) : mLibrary(&library)
{
    const std::shared_ptr<const AssetData> data = library.Data(key);
    mKey = data->key;
    if (data->type == AssetData::kTemplate)
        mTemplate = library.LoadTemplate(mKey);
    else if (data->type != AssetData::kScene)
        mData = library.LoadAny(mKey);
}

} // namespace engine
