#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace game {

/// The trigger in front of the seats: a target that enters it attacks the players. Disabled, it lets all pass.
class PlayersHit final : public Component, public ContactListener {
public:
    /// Seconds after an attack in which no other is taken.
    float AtkResetTme = 0.33f;

private:
    void OnUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;

    float _tmeToNxtAtk = 0;
};
BOOST_DESCRIBE_STRUCT(PlayersHit, (Component), (AtkResetTme))

} // namespace game
