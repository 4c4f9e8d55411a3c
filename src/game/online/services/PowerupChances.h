#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

#include <span>

namespace game {

struct PowerupChance {
    BFM_Enums::Powerup Type = BFM_Enums::Powerup::WeaponBigShot;
    /// A weight among those of its list.
    float Chance = 0;
};
BOOST_DESCRIBE_STRUCT(PowerupChance, (), (Type, Chance))

struct PowerupChanceList {
    /// A label only.
    std::string Name;
    std::vector<PowerupChance> PowerupChances;
};
BOOST_DESCRIBE_STRUCT(PowerupChanceList, (), (Name, PowerupChances))

struct PowerupChanceRound {
    /// A label only: a round is found by its position.
    std::string RoundNumber;
    /// One list for each placement, the leader's first.
    std::vector<PowerupChanceList> PlayerList;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(PowerupChanceRound, (), (RoundNumber, PlayerList))

/// The first entry whose running weight reaches `fraction` of the total; a magnet from an empty list.
BFM_Enums::Powerup PickPowerup(std::span<const PowerupChance> chances, float fraction);

} // namespace game
