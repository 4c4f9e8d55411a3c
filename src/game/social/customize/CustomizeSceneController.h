#pragma once

#include "game/Prelude.h"

namespace game {

/// The screen where the player dresses the plush.
class CustomizeSceneController {
public:
    /// A developer is trying things on, so that new profiles keep the cosmetics of the old one.
    static inline bool mUsingDebugClothingOverride = false;
};

} // namespace game
