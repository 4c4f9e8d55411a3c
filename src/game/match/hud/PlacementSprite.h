#pragma once

#include "game/content/scene/SceneAssetManager.h"

namespace game {

/// The medal for a place from 1 to 4, from the scene's sprites.
inline Asset<Sprite> PlacementSprite(int placement)
{
    return SceneAssetManager::GetSprite(sprites::gameplay_position(placement));
}

} // namespace game
