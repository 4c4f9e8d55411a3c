#pragma once

#include "game/content/scene/SceneAssetManager.h"

namespace game {

inline constexpr const char* PLACEMENT_SPRITE_NAME = "gameplay_position_{0}";

/// The medal for a place from 1 to 4, from the scene's sprites.
inline Asset<Sprite> PlacementSprite(int placement)
{
    return SceneAssetManager::GetSprite(fmt::format(PLACEMENT_SPRITE_NAME, placement));
}

} // namespace game
