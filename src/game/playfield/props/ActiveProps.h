#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// What a prop does when its hits run out: vanish, sink, sink and rise again, or blow up its neighbours.
enum class PropAction { Off, Sink, Cycle, Explode };
BOOST_DESCRIBE_ENUM(PropAction, Off, Sink, Cycle, Explode)

enum class PropType { Environment, General, Shield, Bonus_Target };
BOOST_DESCRIBE_ENUM(PropType, Environment, General, Shield, Bonus_Target)

/// Something to shoot that is no target: a prize, a barrel, an egg, a target's shield. It counts hits, not damage.
class ActiveProps final : public Component {
public:
    BFM_Enums::ObstalceType ObstacleType = BFM_Enums::ObstalceType::Zombie;
    PropType propTyp = PropType::Environment;
    /// The points of a hit. With 0 or less, a hit ends the streak.
    int AtkPts = 0;
    /// Above 0, the points of the last hit instead.
    int KillBonus = 0;
    int HitPoints = 100;
    /// From 0 to 1.
    float MagnetChance = 0.05f;

    PropAction ActionType = PropAction::Off;
    /// Above 0, the seconds until it goes off harmlessly by itself.
    float SelfDestruct = 0;
    /// The seconds that a sink or a rise takes.
    float ActionSpeed = 3;
    float AmntToLower = 1;
    float CyclePause = 3;
    float ExpRadius = 1;
    /// The first is the explosion.
    std::vector<Ref<SceneObject>> Effects;
    float ShakeDuration = 1.25f;
    /// In degrees.
    float ShakeAmnt = 4;

    /// One hit, whatever `amnt` is.
    void DamageProp(int amnt, std::uint8_t aOwnerPlayerNumber);
    /// The hits have run out.
    void HandleDamageBehavior(std::uint8_t aOwnerPlayerNumber);
    void RestartCycle();
    /// Rattles at full strength until `decreasePoint`, then calms down for as long again.
    Sequence Shake(float totalShakeDuration, float decreasePoint, bool objectIs2D);

    /// Makes it the shield of a target, with one to three levels.
    void SetShieldStats(Ref<SceneObject> ownerObj, int strtLvl, int ptsPerLvl);
    void SetShieldIndicator();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowOwnHit() const;
    void Score(int points, std::uint8_t player) const;
    void TurnOff();
    void GoOff();
    void Explode(std::uint8_t player);
    Sequence Move(float height, float pauseAfter);

    int _strtPts = 0;
    Vec3 _strtPos{};
    /// Local, so that a shield goes on turning with its target.
    Quat _strtRot = kNoRotation;
    float _cycleWait = 0;
    SequenceHandle mMotion;
    SequenceHandle mShake;

    Ref<SceneObject> Owner;
    int Shield_PtsPerLvl = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveProps, (Component),
                      (ObstacleType, propTyp, AtkPts, KillBonus, HitPoints, MagnetChance, ActionType, SelfDestruct,
                       ActionSpeed, AmntToLower, CyclePause, ExpRadius, Effects, ShakeDuration, ShakeAmnt))

} // namespace game
