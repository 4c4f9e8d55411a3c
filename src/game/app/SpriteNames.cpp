#include "game/app/SpriteNames.h"

#include "engine/content/KeyDirectory.h"
#include "game/ui/navigation/NavigationManager.h"

#include <numeric>

namespace game {
namespace {

/// Whether a `SpriteManager` anywhere in a scene's document calls a sprite by that name.
bool Offers(const Value& node, const std::string& name)
{
    if (!node.IsMap())
        return false;
    if (const Value* manager = node.Find("SpriteManager")) {
        if (const Value* listed = manager->Find("Sprites")) {
            for (const Value& key : listed->Items()) {
                if (KeyDirectory::LastPart(key.AsText()) == name)
                    return true;
            }
        }
        if (const Value* renamed = manager->Find("renamed"); renamed && renamed->Find(name))
            return true;
    }
    return std::ranges::any_of(node.Members(), [&](const Value::Member& child) { return Offers(child.value, name); });
}

/// The code asks the current scene for its sprites, and these are the scenes that have a `SpriteManager`.
bool SpriteExists(World& world, const std::string& name)
{
    const std::string_view scenes[] = {NavigationManager::kMenuScene, NavigationManager::kErrorScene,
                                       NavigationManager::gameScene.name};
    return std::ranges::any_of(scenes, [&](std::string_view scene) {
        return world.Assets().Has(scene) && Offers(world.Assets().Data(scene)->document, name);
    });
}

[[maybe_unused]] const bool kSpriteCheck = RegisterNameCheck("sprite", &SpriteExists);

} // namespace

std::vector<int> sprites::Places(World& /*world*/)
{
    std::vector<int> places(kSeatCount);
    std::iota(places.begin(), places.end(), 1);
    return places;
}

} // namespace game
