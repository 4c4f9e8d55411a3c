#pragma once

#include "game/app/RuntimeSet.h"

namespace game {

class Target;

/// The targets that are standing.
struct TargetRuntimeSet : RuntimeSet<Target> {};
struct GameObjectRuntimeSet : RuntimeSet<SceneObject> {};

/// The prototype kit's target. Matches use `TargetMain` instead.
class Target : public Component {
public:
    float targetScore = 0;
    /// Added when the very first hit is a bullseye.
    float bullsEyeScore = 0;
    /// Whether it takes `maxHitDamage` hits rather than one.
    bool isDamagable = false;
    int maxHitDamage = 3;
    Asset<TargetRuntimeSet> runtimeSet;
    SceneEvent<> OnHit;
    SceneEvent<> OnKill;

    virtual void Hit(bool bullsEye = false);
    /// Scores it, once, and removes it a second later.
    virtual void Kill();
    virtual void DoDamage() {}
    void IncreaseHitCount() { ++_hitCount; }
    bool IsKilled() const { return mKilled; }

private:
    void OnEnable() override;
    void OnDisable() override { LeaveSet(); }
    void LeaveSet();

    int _hitCount = 0;
    bool _hitBullsEye = false;
    bool mKilled = false;
};
BOOST_DESCRIBE_STRUCT(Target, (Component),
                      (targetScore, bullsEyeScore, isDamagable, maxHitDamage, runtimeSet, OnHit, OnKill))

/// The knock-down mode's target.
class KeOTarget final : public Target {};
BOOST_DESCRIBE_STRUCT(KeOTarget, (Target), ())

} // namespace game
