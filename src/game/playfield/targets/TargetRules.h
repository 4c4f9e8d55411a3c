#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Empty where the kind has none.
struct KindSounds {
    std::string_view hit;
    std::string_view defeat;
};
KindSounds SoundsOf(BFM_Enums::ObstalceType kind);
/// Of a target striking the players.
std::string_view StrikeSoundOf(BFM_Enums::ObstalceType kind);

/// What the shooter's statistics count for every hit on this kind, and for its kill besides `EnemiesDestroyed`.
std::vector<BFM_Enums::Stat> HitStatsOf(BFM_Enums::ObstalceType kind);
std::optional<BFM_Enums::Stat> KillStatOf(BFM_Enums::ObstalceType kind);
/// The statistic for having just reached this streak.
std::optional<BFM_Enums::Stat> StreakStatOf(int hotStreak);

/// A multiplier above 1 raises the points to a multiple of five; a lower one changes nothing.
int MultipliedValue(int points, float multiplier);
/// From the centre of a spawner's grid: slot 0 on it, the rest alternately left and right in rows below.
Vec3 ChildSlotOffset(int slot, Vec2 spacing);

} // namespace game
