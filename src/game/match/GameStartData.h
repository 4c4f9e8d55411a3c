#pragma once

#include <vector>

namespace game {

/// What matchmaking hands to the game scene, under `NodeKey::GameStartData`.
struct GameStartData {
    /// One for each round, in order.
    std::vector<int> mGameLevelIDs;
};

} // namespace game
