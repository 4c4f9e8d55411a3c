#pragma once

#include "game/playfield/targets/TargetSource.h"

namespace game {

class WayPoints;

/// Puts objects into the arena at random moments of the round, the same on every peer.
class RandomTimedSpawner : public TargetSource {
public:
    /// For each spawn, its earliest and its latest second of the round. They come in this order.
    std::vector<Vec2> mRandomTimesToSpawnMinMax;
    std::vector<Ref<SceneObject>> mRandomObjectsToSpawn;

    virtual void Init();
    virtual void Spawn();
    void ControlledUpdate();

protected:
    Random mRandom;

private:
    std::vector<float> mRandomTimesToSpawn;
    std::size_t mRandomTimesIndex = 0;
    std::vector<Ref<WayPoints>> mRandomSpawnWayPoints;
    float mMaxTime = 0;
};
BOOST_DESCRIBE_STRUCT(RandomTimedSpawner, (Component), (mRandomTimesToSpawnMinMax, mRandomObjectsToSpawn))

} // namespace game
