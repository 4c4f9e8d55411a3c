/*
 * Works out a list of spawn moments at the start of a round, then spawns one object as each moment
 * passes.
 */
#include "game/match/arena/RandomTimedSpawner.h"

#include "game/match/PlayManager.h"
#include "game/online/services/NetworkRandomSeeder.h"
#include "game/playfield/paths/PathMover.h"

namespace game {

REGISTER_COMPONENT(RandomTimedSpawner)

void RandomTimedSpawner::Init()
{
    mRandomTimesIndex = 0;
    mMaxTime = PlayManager::Instance->timeLeft;
    mRandomSpawnWayPoints = Object().GetComponentsInChildren<WayPoints>();
    // Later draws come from this generator in a fixed order: the moments first, then an object and
    // perhaps a path for each spawn.
    mRandom = Random(NetworkRandomSeeder::GetNextSeed());

    if (PlayManager::Instance->IncPwrUps) {
        mRandomTimesToSpawn = {5, 12.5f, 20, 27.5f, 35, 42.5f};
        return;
    }
    mRandomTimesToSpawn.clear();
    for (const Vec2& window : mRandomTimesToSpawnMinMax)
        mRandomTimesToSpawn.push_back(mRandom.Range(window.x, window.y));
}

void RandomTimedSpawner::ControlledUpdate()
{
    const float elapsed = mMaxTime - float(PlayManager::Instance->timeLeftCounter.Get());
    // At most one spawn happens in a call. With 60 seconds at Init and 52 left, 8 have elapsed, so
    // a moment of 5 is due and 12.5 is not.
    if (mRandomTimesIndex < mRandomTimesToSpawn.size() && mRandomTimesToSpawn[mRandomTimesIndex] <= elapsed) {
        ++mRandomTimesIndex;
        Spawn();
    }
}

void RandomTimedSpawner::Spawn()
{
    if (mRandomObjectsToSpawn.empty())
        return;
    const Ref<SceneObject> spawned = Instantiate(mRandom.Pick(mRandomObjectsToSpawn).Get(), &Object());
    if (const Ref<PathMover> mover = spawned->GetComponentInChildren<PathMover>();
        mover && !mRandomSpawnWayPoints.empty())
        mover->SetWaypoint(mRandom.Pick(mRandomSpawnWayPoints));
}

} // namespace game
