#pragma once

#include "game/match/arena/RandomTimedSpawner.h"

namespace game {

/// Puts out a power-up box for each seat, on the active objects below it. A seat may take one box of a spawn.
class PowerupSpawner final : public RandomTimedSpawner {
public:
    /// Throws `DataError` when there are fewer spawn points than seats.
    void Init() override;
    void Spawn() override;
    /// Sends the remaining boxes of this spawn away.
    void ClearOtherPowerups();

    bool CanGrabPowerup(std::uint8_t aPlayerNumber) const;
    void PlayerGrabbedPowerup(std::uint8_t aPlayerNumber);

    void Validate() const override;

private:
    std::vector<Ref<SceneObject>> FindSpawnPoints() const;

    std::vector<Ref<SceneObject>> mRandomSpawnPoints;
    std::vector<Ref<SceneObject>> mSpawnedPowerups;
    std::vector<std::uint8_t> mPlayerNumbersGrabbedPowerupsThisSpawn;
};
BOOST_DESCRIBE_STRUCT(PowerupSpawner, (RandomTimedSpawner), ())

} // namespace game
