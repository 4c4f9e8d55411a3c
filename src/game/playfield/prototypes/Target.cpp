/*
 * Counts hits on a target and kills it once, scoring it and taking it out of its runtime set.
 */
#include "game/playfield/prototypes/Target.h"

#include "game/playfield/prototypes/ScoreBoard.h"

namespace game {

REGISTER_ASSET(TargetRuntimeSet)
REGISTER_ASSET(GameObjectRuntimeSet)
REGISTER_COMPONENT(Target)
REGISTER_COMPONENT(KeOTarget)

namespace {

constexpr float kFallSeconds = 1;

} // namespace

void Target::OnEnable()
{
    if (runtimeSet)
        runtimeSet->Add(this);
}

void Target::LeaveSet()
{
    if (runtimeSet)
        runtimeSet->Remove(this);
}

void Target::Hit(bool bullsEye)
{
    IncreaseHitCount();
    DoDamage();
    OnHit.Raise();
    // Recorded before Kill, which reads it for the bonus.
    _hitBullsEye |= bullsEye;
    if (bullsEye || !isDamagable || _hitCount >= maxHitDamage)
        Kill();
}

void Target::Kill()
{
    if (std::exchange(mKilled, true))
        return;
    if (_hitBullsEye && _hitCount == 1)
        targetScore += bullsEyeScore;
    ScoreBoard::Instance().AddScore(targetScore);
    OnKill.Raise();
    // Leaving now rather than when destroyed lets a game mode start its next round while this
    // target still falls.
    LeaveSet();
    Destroy(Object(), kFallSeconds);
}

} // namespace game
