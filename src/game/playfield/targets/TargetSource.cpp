/*
 * Hands out target identities from the block of 128 ids that a source gets when it is enrolled.
 */
#include "game/playfield/targets/TargetSource.h"

namespace game {

std::optional<TargetIdentity> TargetIdentity::After(int steps) const
{
    // Id 255 plus 1 gives 127 + 1 = 128, so the source ends there instead of running into the next
    // one's id 256.
    if (id % kIdsPerSource + steps >= kIdsPerSource)
        return std::nullopt;
    return TargetIdentity{roundSeed, std::uint16_t(id + steps)};
}

void TargetSource::Enrol(int roundSeed, int sourceNumber)
{
    mNextIdentity = TargetIdentity{roundSeed, std::uint16_t(sourceNumber * TargetIdentity::kIdsPerSource)};
}

std::optional<TargetIdentity> TargetSource::NextIdentity()
{
    // Before `Enrol`, or after the last id, this returns nothing and stays that way.
    return std::exchange(mNextIdentity, mNextIdentity ? mNextIdentity->After(1) : std::nullopt);
}

} // namespace game
