#pragma once

#include "game/content/scene/SceneAssetManager.h"

namespace game {

/// The medals' names, "gameplay_position_1" to "_4", declared with the game's other sprite names.
inline const auto& PLACEMENT_SPRITE_NAME = sprites::gameplay_position;

/// The medal for a place from 1 to 4, from the scene's sprites.
inline Asset<Sprite> PlacementSprite(int placement)
{
    return SceneAssetManager::GetSprite(PLACEMENT_SPRITE_NAME(placement));
}

} // namespace game
