/*
 * Loads content by key and hands it to callbacks. The asynchronous calls start a coroutine
 * (`LoadOne`, `LoadMany` or `LoadScene`) that waits for the `ContentSystem`, gives up if the
 * server was destroyed meanwhile, and then either calls back or raises `OnBundleDownloadError`.
 * The `Now` calls go straight to the world's assets and return null on failure. Sprite requests
 * also share `mAwaitedSprites`, which decides whether a reply may still change its image.
 */
#include "game/content/BF_AssetServer.h"

#include "engine/content/ContentSystem.h"
#include "engine/ui/Image.h"
#include "game/app/BF_Logger.h"
#include "game/match/accolades/AccoladeDatabaseSO.h"

namespace game {

REGISTER_COMPONENT(BF_AssetServer)

void BF_AssetServer::LoadObjectsAsync(std::vector<std::string> keys,
                                      Callback<const std::vector<LoadedAsset>&> aCallback)
{
    LoadMany(std::move(keys), std::move(aCallback));
}

void BF_AssetServer::InstantiateAsync(const std::string& key, Callback<Ref<SceneObject>> aCallback, SceneObject* parent,
                                      bool instantiateInWorldSpace)
{
    const auto create = [aCallback, instantiateInWorldSpace, holder = Ref(parent)](Ref<SceneObject> original) {
        // An empty `holder` can mean that no parent was given or that the parent is gone; only the
        // second returns here, as `WasSet` tells them apart.
        if (holder.WasSet() && !holder)
            return;
        if (!instantiateInWorldSpace) {
            aCallback(Instantiate(original.Get(), holder));
            return;
        }
        const Ref<SceneObject> copy = Instantiate(original.Get(), original->Position(), original->Rotation(), holder);
        // Cancels the parent's scale so that the copy keeps the template's size: a template of
        // scale 2 under a parent of world scale 4 gets local scale 0.5.
        if (holder)
            copy->SetLocalScale(original->LocalScale() / holder->WorldScale());
        aCallback(copy);
    };
    LoadAsync<SceneObject>(key, Unowned(create));
}

bool BF_AssetServer::Holds(const std::string& key) const
{
    try {
        return Object().GetWorld().Assets().Has(key);
    } catch (const DataError&) {
        // True sends the caller on to a load, where the damage is reported; false would make the
        // key look absent.
        return true;
    }
}

Ref<SceneObject> BF_AssetServer::InstantiateNow(const std::string& key, SceneObject& parent)
{
    try {
        return Instantiate(Object().GetWorld().Assets().LoadTemplate(key), &parent);
    } catch (const std::exception& error) {
        ReportFailedLoad(key, error.what());
        return nullptr;
    }
}

Ref<SceneObject> BF_AssetServer::LoadTemplateNow(const std::string& key)
{
    try {
        return Object().GetWorld().Assets().LoadTemplate(key);
    } catch (const std::exception& error) {
        ReportFailedLoad(key, error.what());
        return nullptr;
    }
}

void BF_AssetServer::LoadSpriteAsync(const std::string& aSpriteRef, Image* aSpriteToSet,
                                     Callback<Asset<Sprite>> aCallback)
{
    const Ref<Image> image = aSpriteToSet;
    image->SetEnabled(false);
    // Leaves at most one entry per image, and drops those of destroyed images on the way.
    std::erase_if(mAwaitedSprites, [&image](const auto& awaited) { return !awaited.first || awaited.first == image; });
    const auto& request = mAwaitedSprites.emplace_back(image, aSpriteRef);
    // `request` is captured as a copy of the pair, so it outlives changes to the vector that the
    // reference points into.
    const auto show = [this, image, request, aCallback](Asset<Sprite> sprite) {
        // Only the pair still on the list may touch the image. If A and then B is asked for, a
        // late A finds its pair gone and leaves the image alone, but its own callback still runs.
        if (std::erase(mAwaitedSprites, request) > 0) {
            image->SetSprite(sprite);
            image->SetEnabled(true);
        }
        aCallback(sprite);
    };
    LoadAsync<Sprite>(aSpriteRef, {aSpriteToSet, show});
}

void BF_AssetServer::SetSprite(Asset<Sprite> sprite, Image& image)
{
    // With the entry gone, a sprite still on its way fails the check in `LoadSpriteAsync` and
    // cannot replace this one.
    std::erase_if(mAwaitedSprites, [&image](const auto& awaited) { return awaited.first == &image; });
    image.SetSprite(std::move(sprite));
    image.SetEnabled(true);
}

void BF_AssetServer::LoadSceneAsync(const std::string& key, Callback<Ref<Scene>> aCallback, LoadMode aLoadMode)
{
    LoadScene(key, std::move(aCallback), aLoadMode);
}

// The parameters are taken by value because the coroutine uses them after the caller's own strings
// may be gone.
Task<> BF_AssetServer::LoadOne(std::string key, std::function<bool(const LoadedAsset&)> accept)
{
    const Ref<BF_AssetServer> self = this;
    const Task<LoadResult> loading = Object().GetWorld().Get<ContentSystem>().Load({key});
    const LoadResult result = co_await loading;
    // The server may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    if (!result.Succeeded()) {
        ReportFailedLoad(key, result.error);
        co_return;
    }
    Keep(result.assets.front());
    // `accept` makes the caller's callback itself. When it returns false nothing was called, and
    // the wrong type is reported like any failed load.
    if (!accept(result.assets.front()))
        ReportFailedLoad(key, "it names no asset of the wanted type");
}

Task<> BF_AssetServer::LoadMany(std::vector<std::string> keys, Callback<const std::vector<LoadedAsset>&> callback)
{
    const Ref<BF_AssetServer> self = this;
    const Task<LoadResult> loading = Object().GetWorld().Get<ContentSystem>().Load(keys);
    const LoadResult result = co_await loading;
    if (!self)
        co_return;
    // A failed result drops the whole batch: nothing is kept and the callback is not called.
    if (!result.Succeeded()) {
        BF_Logger::LogInfoMessage(result.error);
        OnBundleDownloadError.Raise({false, result.failedKey});
        co_return;
    }
    for (const LoadedAsset& asset : result.assets)
        Keep(asset);
    // The list lives in this coroutine, so a receiver that needs it after the call must copy it.
    callback(result.assets);
}

Task<> BF_AssetServer::LoadScene(std::string key, Callback<Ref<Scene>> callback, LoadMode mode)
{
    const Ref<BF_AssetServer> self = this;
    World& world = Object().GetWorld();
    const Task<ContentResult> preparing = world.Get<ContentSystem>().Prepare({key});
    const ContentResult prepared = co_await preparing;
    if (!self)
        co_return;
    if (!prepared.Succeeded()) {
        ReportFailedLoad(key, prepared.error);
        co_return;
    }
    // The second of two stages, started only when `Prepare` has succeeded. A failure in either
    // ends in `ReportFailedLoad`, without the callback.
    world.LoadScene(key, mode)->OnDone.Add(this, [this, callback](const SceneLoad& load) {
        if (load.error.empty())
            callback(load.scene);
        else
            ReportFailedLoad(load.key, load.error);
    });
}

void BF_AssetServer::Keep(const LoadedAsset& asset)
{
    // A key that is loaded again leaves its first entry in place.
    mLoaded.try_emplace(asset.Key(), asset);
}

void BF_AssetServer::ReportFailedLoad(const std::string& key, std::string_view reason)
{
    BF_Logger::LogError("LoadAsync failed on key: {}", key);
    BF_Logger::LogWarning(reason);
    OnBundleDownloadError.Raise({false, key});
}

void BF_AssetServer::UnloadUnusedAssets()
{
    World::Current().Assets().UnloadUnused();
}

} // namespace game
