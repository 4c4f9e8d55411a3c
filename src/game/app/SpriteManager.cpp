/*
 * Keeps a list of sprites that is searched by name and puts the results into UI images. Creation
 * tidies the list and adds the renamed sprites, bundles add and remove entries later, and
 * destruction empties it. Lookups take the first match, so the order of the list matters.
 */
#include "game/app/SpriteManager.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

auto IsNamed(std::string name)
{
    // A downloaded picture goes by its whole address.
    return [name = std::move(name)](const Asset<Sprite>& sprite) {
        return sprite && (sprite->AssetName() == name || sprite->assetKey == name);
    };
}

} // namespace

REGISTER_COMPONENT(SpriteManager)

void SpriteManager::OnCreate()
{
    // `GetNames` dereferences entries unchecked, so nulls are dropped here and skipped when a
    // bundle is added.
    std::erase(Sprites, nullptr);
    // The exchange empties the map, so its references end with this loop and a sprite cannot be
    // added from it twice.
    for (const auto& [name, sprite] : std::exchange(mRenamed, {})) {
        if (!sprite)
            continue;
        // The key is changed on a copy, because the loaded sprite may be shared. With
        // `general_coin: art/icons/coin`, the copy answers to `general_coin` and the original
        // keeps its key.
        const auto renamed = std::make_shared<Sprite>(*sprite);
        renamed->assetKey = name;
        Sprites.push_back(renamed);
    }
}

void SpriteManager::OnDestroy()
{
    Sprites.clear();
}

Asset<Sprite> SpriteManager::GetSpriteByName(std::string_view spriteName) const
{
    const auto found = std::ranges::find_if(Sprites, IsNamed(std::string(spriteName)));
    if (found != Sprites.end())
        return *found;
    Log::Info("**** Sprite not found in SpriteManager: {}", spriteName);
    return nullptr;
}

std::vector<std::string> SpriteManager::GetNames() const
{
    std::vector<std::string> names;
    for (const Asset<Sprite>& sprite : Sprites)
        names.push_back(sprite->AssetName());
    return names;
}

void SpriteManager::AddAssetBundleSprites(const std::vector<Asset<Sprite>>& bundleSprites, bool checkExists)
{
    for (const Asset<Sprite>& sprite : bundleSprites) {
        if (!sprite)
            continue;
        const auto isNamesake = IsNamed(sprite->AssetName());
        // Replacing keeps positions and count: two namesakes become two entries for the new
        // sprite. Without a namesake the sprite is appended.
        if (checkExists && std::ranges::any_of(Sprites, isNamesake))
            std::ranges::replace_if(Sprites, isNamesake, sprite);
        else
            Sprites.push_back(sprite);
    }
}

void SpriteManager::RemoveAssetBundleSprites(const std::vector<Asset<Sprite>>& bundleSprites)
{
    for (const Asset<Sprite>& sprite : bundleSprites) {
        const auto found = sprite ? std::ranges::find_if(Sprites, IsNamed(sprite->AssetName())) : Sprites.end();
        if (found != Sprites.end())
            Sprites.erase(found);
    }
}

void SpriteManager::SetOrHideImage(SceneObject* object, std::string_view imageName, bool preserveAspect) const
{
    if (!object)
        return;
    Asset<Sprite> sprite;
    if (const Ref<Image> image = object->GetComponent<Image>()) {
        sprite = GetSpriteByName(imageName);
        if (!sprite)
            Log::Info("Sprite not found: {}", imageName);
        image->SetSprite(sprite);
        image->mMode = preserveAspect ? ImageMode::Fit : ImageMode::Stretch;
    }
    // An object without an `Image` leaves `sprite` null and is hidden too. A later success shows
    // the object again.
    object->SetActive(sprite != nullptr);
}

void SpriteManager::ReleaseImage(SceneObject* object)
{
    if (!object)
        return;
    ReleaseImage(object->GetComponent<Image>());
    // Needed for an object without an `Image`, where the overload above returns early.
    object->SetActive(false);
}

void SpriteManager::ReleaseImage(Image* image)
{
    if (!image)
        return;
    image->SetSprite(nullptr);
    image->Object().SetActive(false);
}

} // namespace game
