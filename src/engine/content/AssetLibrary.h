#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

#include <typeindex>

namespace engine {

/// Loaded content, shared and never changed. In a file it is a key, or for a described type its fields in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// One asset as the packer left it.
struct AssetData {
    /// Its path under assets/ without the endings: "ui/button".
    std::string key;
    /// Its source, for messages.
    std::string file;
    /// The registered class that it loads as, or one of these two.
    std::string type;
    static constexpr std::string_view kTemplate = "Template";
    static constexpr std::string_view kScene = "Scene";

    Value document;
    /// A picture, a sound or a font. Read on demand, so that what is never drawn or played takes no memory.
    std::function<std::string()> readPayload;
};

class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// By key, or by the last part of a key. Null when there is none; throws `DataError` when it is damaged.
    virtual std::shared_ptr<const AssetData> Find(std::string_view key) = 0;
};

/// An asset class that derives from this knows its key.
struct NamedAsset {
    std::string assetKey;

    /// The last part of the key.
    std::string AssetName() const { return assetKey.substr(assetKey.rfind('/') + 1); }
};

/// Turns asset data into objects, once each. Every load throws `DataError`, naming file and line, when it cannot.
class AssetLibrary {
public:
    using Loader = std::shared_ptr<const void> (*)(const AssetData&, ReadContext&);

    explicit AssetLibrary(World& world) : mWorld(world) {}

    static bool Register(std::string_view name, std::type_index type, Loader loader);

    void SetSource(AssetSource* source) { mSource = source; }
    bool Has(std::string_view key) const;
    std::shared_ptr<const AssetData> Data(std::string_view key) const;

    template <class T>
    Asset<T> Load(std::string_view key)
    {
        const std::type_index type = typeid(T);
        return std::static_pointer_cast<const T>(LoadAs(key, &type));
    }
    /// A data asset of whatever type it is.
    std::shared_ptr<const void> LoadAny(std::string_view key) { return LoadAs(key, nullptr); }
    /// The dormant tree to pass to `Instantiate`.
    Ref<SceneObject> LoadTemplate(std::string_view key);
    /// Loads an asset of any type, to see that it can be.
    void Check(std::string_view key);
    /// A fresh dormant tree of a scene or template, which the caller destroys.
    Ref<SceneObject> Build(std::string_view key);

    /// Forgets the assets that nothing else holds.
    void UnloadUnused();
    void Clear();

    /// Raised for each `Mentioned` name that is read: category, name, and "file:line".
    Event<std::string_view, const std::string&, const std::string&> OnMention;

private:
    std::shared_ptr<const void> LoadAs(std::string_view key, const std::type_index* type);
    void Fill(SceneObject& root, const AssetData& data);

    World& mWorld;
    AssetSource* mSource = nullptr;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> mAssets;
    std::map<std::string, Ref<SceneObject>, std::less<>> mTemplates;
    std::vector<std::string> mLoading;
};

namespace detail {

AssetLibrary& LibraryOf(ReadContext& context);
SceneObject& ResolveObject(const Value& path, ReadContext& context);

template <class T>
std::shared_ptr<const void> LoadAsset(const AssetData& data, ReadContext& context)
{
    auto asset = std::make_shared<T>();
    if constexpr (std::derived_from<T, NamedAsset>)
        asset->assetKey = data.key;
    if constexpr (requires { asset->Load(data, context); })
        asset->Load(data, context);
    else
        Read(data.document, *asset, context);
    return asset;
}

} // namespace detail

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Value& value, Asset<T>& asset, ReadContext& context)
    {
        if constexpr (Described<T>) {
            if (value.IsMap()) {
                auto inPlace = std::make_shared<T>();
                engine::Read(value, *inPlace, context);
                asset = std::move(inPlace);
                return;
            }
        }
        asset = value.IsNull() ? nullptr : detail::LibraryOf(context).Load<T>(value.AsText());
    }
};

/// In a file: "." for its root, the name or path of an object in it, or "/key" for a template.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& ref, ReadContext& context)
    {
        if (value.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            ref = &detail::ResolveObject(value, context);
        } else {
            ref = detail::ResolveObject(value, context).template GetComponent<T>();
            if (!ref)
                throw DataError("'" + value.AsText() + "' lacks the component that this field refers to");
        }
    }
};

template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {};

} // namespace engine

/// Lets a file say `type: Class`. The class is described, or has a `void Load(const AssetData&, ReadContext&)`.
#define REGISTER_ASSET(Class)                                                                                          \
    [[maybe_unused]] static const bool kRegistered##Class =                                                            \
        ::engine::AssetLibrary::Register(#Class, typeid(Class), &::engine::detail::LoadAsset<Class>);
