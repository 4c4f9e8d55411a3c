/*
 * Hands out seeds from one generator, which is reseeded once per session from a number that the
 * host draws and replicates.
 */
#include "game/online/services/NetworkRandomSeeder.h"

#include "game/app/BF_Logger.h"

namespace game {
namespace {

int DrawSeed(Random& source)
{
    return source.Range(0, std::numeric_limits<int>::max());
}

} // namespace

REGISTER_COMPONENT(NetworkRandomSeeder)

int NetworkRandomSeeder::GetNextSeed()
{
    return DrawSeed(mInstance->Stream());
}

Random& NetworkRandomSeeder::Stream()
{
    // Whichever comes first, the spawn hook or an early GetNextSeed, does the seeding; a second
    // reseed would restart the stream and repeat its seeds.
    if (IsSpawned() && !std::exchange(mSeededInSession, true)) {
        if (IsHost())
            mConditionId.Set(DrawSeed(Random::Shared()));
        mRandomSeeder = Random(mConditionId.Get());
        BF_Logger::LogAppTrace("ConditionId: {}", mConditionId.Get());
    }
    return mRandomSeeder;
}

} // namespace game
