/*
 * Gives three PlayManager methods minimal bodies: two do nothing, one returns its argument.
 */
#include "game/match/PlayManager.h"

namespace game {

void PlayManager::FireIonCannon(std::uint8_t) {}
std::uint8_t PlayManager::SelectPlayerToEject(std::uint8_t ejector) const
{
    return ejector;
}
void PlayManager::EffectEjectPlayer(std::uint8_t) {}

} // namespace game
