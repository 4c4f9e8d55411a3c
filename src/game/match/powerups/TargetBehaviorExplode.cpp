/*
 * Subscribes to the neighbouring target's destroy event at the start and answers it with a hit on
 * the area around it, credited to the seat the event names.
 */
#include "game/match/powerups/TargetBehaviorExplode.h"

#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/weapons/ShotBehavior.h"

namespace game {

REGISTER_COMPONENT(TargetBehaviorExplode)

void TargetBehaviorExplode::OnStart()
{
    GetComponent<TargetMain>()->mDestroyEvent.Add(this, &TargetBehaviorExplode::Explode);
}

void TargetBehaviorExplode::Explode(std::uint8_t aOwnerPlayerNumber)
{
    ShotBehavior::HitAreaOfEffect(mExplosionRadius, Object().Position(), aOwnerPlayerNumber);
}

} // namespace game
