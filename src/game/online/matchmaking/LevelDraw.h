#pragma once

#include "game/content/catalogues/GameLevelDatabaseSO.h"

namespace game {

inline constexpr int NUM_LEVELS_TO_PICK = 2;
inline constexpr int kNoLevelOverride = -1;

std::vector<int> ActiveLevelIds(const GameLevelDatabaseSO& catalogue);

/// A level for each round: its override as it is, or else a candidate that no other round has. Empty when there are too
/// few candidates.
std::vector<int> DrawLevels(std::vector<int> candidates, std::array<int, NUM_LEVELS_TO_PICK> overrides, Random& random);

/// The cards of the reveal's strip: the match's levels and enough others to make five, shuffled.
std::vector<int> SpinOrder(std::vector<int> matchLevels, const std::vector<int>& activeLevels, Random& random);

/// How many cards, seven at least, pass from the one at `selected` until the one at `goal` stands under the arrow.
int SpinLength(int selected, int goal, int cardCount);

} // namespace game
