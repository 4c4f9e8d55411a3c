/*
 * Turns a target's entry into the trigger into an attack on the players, then ignores further
 * entries until a countdown ends, so targets arriving together cost points once.
 */
#include "game/playfield/seats/PlayersHit.h"

#include "game/match/PlayManager.h"
#include "game/playfield/targets/TargetMain.h"

namespace game {

REGISTER_COMPONENT(PlayersHit)

void PlayersHit::OnUpdate()
{
    if (_tmeToNxtAtk > 0)
        _tmeToNxtAtk -= Time::Delta();
}

void PlayersHit::OnTriggerEnter(const Contact& contact)
{
    if (_tmeToNxtAtk > 0 || !IsEnabled())
        return;
    const Ref<TargetMain> attacker = contact.other.Object().GetComponentInParent<TargetMain>();
    if (!attacker)
        return;
    int points = 0;
    const TrgAtkType attack = attacker->GetTargetAtkType(points);
    if (attack == TrgAtkType::None)
        return;
    // Marks the target as having struck, so GetTargetAtkType gives None if it enters again.
    attacker->SetTargetAtk();
    _tmeToNxtAtk = AtkResetTme;
    PlayManager::Instance->HitPlayer(-points, attack);
}

} // namespace game
