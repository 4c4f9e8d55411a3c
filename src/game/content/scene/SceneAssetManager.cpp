/*
 * Answers a scene's lookups by name through static functions that read the one registered
 * instance. Sprites come from the sprite manager, while templates, overlays and effects are found
 * by a linear search of their list. Effects also have a one-byte index, which works only while the
 * list stays within the limit that Validate enforces.
 */
#include "game/content/scene/SceneAssetManager.h"

namespace game {
namespace {

using Templates = std::vector<Ref<SceneObject>>;

/// The size of the list when no template has that name.
std::size_t IndexOf(const Templates& templates, std::string_view name)
{
    // Empty entries are passed over, and of two objects with the same name the first one wins.
    const auto named = [name](const Ref<SceneObject>& object) { return object && object->Name() == name; };
    return std::size_t(std::ranges::find_if(templates, named) - templates.begin());
}

Ref<SceneObject> Named(const Templates& templates, std::string_view name)
{
    const std::size_t index = IndexOf(templates, name);
    return index < templates.size() ? templates[index] : nullptr;
}

} // namespace

REGISTER_COMPONENT(SceneAssetManager)

Asset<Sprite> SceneAssetManager::GetSprite(std::string_view aName)
{
    return instance ? instance->mSpriteManager->GetSpriteByName(aName) : nullptr;
}

void SceneAssetManager::AddSprite(Asset<Sprite> aSprite)
{
    if (instance)
        instance->mSpriteManager->AddAssetBundleSprites({std::move(aSprite)}, false);
}

Ref<SceneObject> SceneAssetManager::GetPrefab(std::string_view aName)
{
    return instance ? Named(instance->mPrefabs, aName) : nullptr;
}

Ref<SceneObject> SceneAssetManager::GetExciter(std::string_view aName)
{
    return instance ? Named(instance->mExciters, aName) : nullptr;
}

Ref<SceneObject> SceneAssetManager::GetEffect(std::string_view aName)
{
    return instance ? Named(instance->mEffects, aName) : nullptr;
}

// An index past the end gives null. That covers kNoEffect too: a valid list has at most 255
// entries, so its last index is 254.
Ref<SceneObject> SceneAssetManager::GetEffect(std::uint8_t aIndex)
{
    return instance && aIndex < instance->mEffects.size() ? instance->mEffects[aIndex] : nullptr;
}

std::uint8_t SceneAssetManager::GetEffectIndex(std::string_view aName)
{
    if (!instance)
        return kNoEffect;
    const std::size_t index = IndexOf(instance->mEffects, aName);
    return index < instance->mEffects.size() ? std::uint8_t(index) : kNoEffect;
}

void SceneAssetManager::Validate() const
{
    if (mEffects.size() > kNoEffect)
        throw DataError(fmt::format("a scene has at most {} effects", kNoEffect));
}

} // namespace game
