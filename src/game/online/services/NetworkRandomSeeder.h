#pragma once

#include "engine/net/shared/Replicated.h"
#include "game/Prelude.h"

namespace game {

/// Gives every peer the same stream of seeds. They stay in step for as long as they draw in the same order.
class NetworkRandomSeeder final : public NetworkComponent {
public:
    /// From 0 to 2147483646. It may be called from the spawn hook of anything that spawns with the seeder.
    static int GetNextSeed();

private:
    void OnCreate() override { mInstance = this; }
    void OnSpawn() override { Stream(); }
    void OnDespawn() override { mSeededInSession = false; }

    Random& Stream();

    static inline Ref<NetworkRandomSeeder> mInstance;

    NetworkVariable<std::int32_t> mConditionId{this};
    Random mRandomSeeder;
    bool mSeededInSession = false;
};
BOOST_DESCRIBE_STRUCT(NetworkRandomSeeder, (NetworkComponent), ())

} // namespace game
