/*
 * Turns packed data into usable objects along two paths. Data assets pass from Data through the
 * loader registered for their type, and are cached in mAssets once they load without a fault.
 * Templates and scenes are grown by Fill under the world's dormant root; LoadTemplate keeps its
 * tree for later calls, while Build makes a new one each time. A source has to be set first, since
 * without one Data throws.
 */
#include "engine/content/AssetLibrary.h"

#include "engine/content/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct AssetType {
    std::type_index type;
    AssetLibrary::Loader loader;
};

// The static is built on first use, so REGISTER_ASSET can run during static initialization in any
// order of source files. The keys are views, so registered names must outlive the map, as string
// literals do.
std::map<std::string_view, AssetType>& AssetTypes()
{
    static std::map<std::string_view, AssetType> types;
    return types;
}

// Without a slash, npos + 1 wraps to 0: "button" stays whole, and "ui/button" gives "button".
std::string LastPart(const std::string& key)
{
    return key.substr(key.rfind('/') + 1);
}

} // namespace

bool AssetLibrary::Register(std::string_view name, std::type_index type, Loader loader)
{
    return AssetTypes().emplace(name, AssetType{type, loader}).second;
}

bool AssetLibrary::Has(std::string_view key) const
{
    return mSource && mSource->Find(key);
}

std::shared_ptr<const AssetData> AssetLibrary::Data(std::string_view key) const
{
    std::shared_ptr<const AssetData> data = mSource ? mSource->Find(key) : nullptr;
    if (!data)
        throw DataError(fmt::format("there is no asset '{}'", key));
    return data;
}

// The type is compared before the cache is searched, because Load casts the untyped result to T
// without a check of its own.
std::shared_ptr<const void> AssetLibrary::LoadAs(std::string_view key, const std::type_index* type)
{
    const std::shared_ptr<const AssetData> data = Data(key);
    const auto known = AssetTypes().find(data->type);
    if (known == AssetTypes().end() || (type && known->second.type != *type))
        throw DataError(
            fmt::format("{}: the type {} {}", data->file, data->type, type ? "does not fit" : "is unknown"));
    // Cached under the full key, as the caller may have passed just its last part.
    if (const auto held = mAssets.find(data->key); held != mAssets.end())
        return held->second;
    if (std::ranges::count(mLoading, data->key) > 0)
        throw DataError(fmt::format("{}: the asset needs itself; refer back to it by key", data->file));

    ContentReader reader(*this, data->file);
    std::shared_ptr<const void> asset;
    mLoading.push_back(data->key);
    // Try holds back a DataError, so the key leaves mLoading even when the loader fails.
    reader.Try(data->document, [&] { asset = known->second.loader(*data, reader); });
    mLoading.pop_back();
    reader.ThrowIfFailed();
    return mAssets[data->key] = asset;
}

Ref<SceneObject> AssetLibrary::LoadTemplate(std::string_view key)
{
    const std::shared_ptr<const AssetData> data = Data(key);
    // Inserting into a std::map moves no nodes, so this reference survives the templates that Fill
    // may add.
    Ref<SceneObject>& root = mTemplates[data->key];
    if (!root) {
        // It is on the list before it is filled, so that templates can refer to each other.
        root = mWorld.CreateObject(LastPart(data->key), &mWorld.Dormant());
        Fill(*root, *data);
    }
    return root;
}

void AssetLibrary::Check(std::string_view key)
{
    const std::shared_ptr<const AssetData> data = Data(key);
    if (data->type == AssetData::kTemplate || data->type == AssetData::kScene)
        mWorld.DestroyNow(*Build(key));
    else
        LoadAs(key, nullptr);
}

Ref<SceneObject> AssetLibrary::Build(std::string_view key)
{
    const std::shared_ptr<const AssetData> data = Data(key);
    const Ref<SceneObject> root = mWorld.CreateObject(LastPart(data->key), &mWorld.Dormant());
    Fill(*root, *data);
    return root;
}

void AssetLibrary::Fill(SceneObject& root, const AssetData& data)
{
    try {
        TreeBuilder(*this, root).Build(data);
    } catch (const DataError&) {
        // Removes the half-filled tree, so that a failed load leaves nothing behind in the world.
        mWorld.DestroyNow(root);
        throw;
    }
}

void AssetLibrary::UnloadUnused()
{
    // A count of 1 means that mAssets is the sole holder. Erasing an asset can release others that
    // it referred to, so passes repeat until one erases nothing.
    while (std::erase_if(mAssets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void AssetLibrary::Clear()
{
    mAssets.clear();
    mTemplates.clear();
}

AssetLibrary& detail::LibraryOf(ReadContext& context)
{
    return ContentReader::From(context).library;
}

SceneObject& detail::ResolveObject(const Value& path, ReadContext& context)
{
    return ContentReader::From(context).ResolveObject(path.AsText());
}

} // namespace engine
