/*
 * Checks a round's table and picks a power-up by weight.
 */
#include "game/online/services/PowerupChances.h"

namespace game {

void PowerupChanceRound::Validate() const
{
    if (PlayerList.empty())
        throw DataError("a round needs the chances of at least one placement");
}

BFM_Enums::Powerup PickPowerup(std::span<const PowerupChance> chances, float fraction)
{
    float total = 0;
    for (const PowerupChance& entry : chances)
        total += entry.Chance;
    float running = 0;
    for (const PowerupChance& entry : chances) {
        running += entry.Chance;
        // Weights need not add up to 1: with weights 1 and 3, a fraction of 0.25 reaches 1 and
        // picks the first entry, while 0.5 needs 2 and picks the second.
        if (running >= fraction * total)
            return entry.Type;
    }
    return BFM_Enums::Powerup::Magnet;
}

} // namespace game
