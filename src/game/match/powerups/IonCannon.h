#pragma once

#include "game/Prelude.h"
#include "game/online/records/Seats.h"
#include "game/online/services/NetworkEffectManager.h"

namespace game {

/// Charges above the gallery, then pounds it. Its object also has a `ShotBehavior` and an `Animator`.
class IonCannon final : public Component, public IRemoteEffect {
public:
    /// The blasts of one firing.
    static constexpr int kPulses = 6;

    /// Starts over, firing for that seat.
    void Init(std::uint8_t aPlayerNumber);

private:
    void OnCreate() override { Init(kNoSeat); }
    void OnPlayedForRemoteSeat(std::uint8_t playerNumber) override { Init(playerNumber); }
    Sequence Fire(std::uint8_t playerNumber);
};
BOOST_DESCRIBE_STRUCT(IonCannon, (Component), ())

} // namespace game
