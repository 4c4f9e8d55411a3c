#pragma once

#include "game/online/services/NetworkTargetSync.h"
#include "game/playfield/targets/TargetSource.h"
#include "game/playfield/targets/TargetTypes.h"
#include "protocol/BFM_Enums.h"

namespace game {

class WaypointMover;

/// One hit, as a section hands it to its target.
struct TargetHit {
    /// The damage.
    int atkPts = 0;
    /// The base points.
    int atkVal = 0;
    std::uint8_t aOwnerPlayerNumber = 0;
    Vec3 impactPt{};
    Ref<SceneObject> sectionObj;
    bool sectionDestroyed = false;
    bool fatalHit = false;
    int killBonus = 0;
    int layerBonus = 0;
    int hotStreak = 0;
};

/// The root of a gallery target, which is hit through its `TargetSection`s. Every peer runs every target and counts
/// every hit; the peer that controls the shooter asks for the kill, and the host grants it to one player.
class TargetMain final : public Component {
public:
    using ObstalceType = BFM_Enums::ObstalceType;

    TrgSetTypes TrgType = TrgSetTypes::Progression;
    ObstalceType ObstacleType = ObstalceType::Zombie;
    int TotalHitPoints = 75;
    float DeathDelay = 0;
    BFM_Enums::TargetBreakEffect ExtraBreakEffect = BFM_Enums::TargetBreakEffect::None;
    game::TrgHitType TrgHitType = game::TrgHitType::None;
    bool mDoNetworkTargetSync = true;

    // Chances are in percent.
    /// A decoration, such as a hat.
    OptionalRef<SceneObject> Prop;
    int ChanceOfProp = 0;
    /// Carries an `ActiveProps`.
    OptionalRef<SceneObject> Shield;
    int ChanceOfShield = 0;
    bool shld_OvrRide = false;
    int shld_StrtLvl = 3;
    int shld_PtsPerLvl = 3;
    int Egg_ChanceOf = 0;
    /// That a dropped egg is putrid.
    int Egg_ChanceOfPenalty = 33;

    TrgAtkType TrgAtkTyp = TrgAtkType::Generic;
    int TrgAtkPts = 100;
    /// Content may carry these two; nothing reads them.
    std::vector<Targets> AtkTrgs;
    float AtkInterval = 3;

    OptionalRef<SceneObject> EntranceEffect;
    OptionalRef<SceneObject> HitEffect;
    OptionalRef<SceneObject> KillEffect;
    /// In degrees.
    float HitShakeStrength = 35;
    /// Of the idle swing, whose legs last up to six seconds.
    float degreesPerSecond = 15;

    /// A runner's goal; the object "PlayerAreaTarget" when unset.
    OptionalRef<SceneObject> Indy_Dest;
    float Indy_Spd = 3;
    bool Indy_WaveMve = false;
    int Indy_AtkDmg = 25;
    bool Indy_Hitable = false;

    int Multi_SpawnMax = 5;
    float Multi_SpawnInterval = 3;
    bool Multi_SpawnIfDestroyed = true;
    OptionalRef<SceneObject> Multi_CntrSpawnPos;
    /// In percent.
    float Multi_TrgScale = 100;
    Vec2 Multi_TrgOffsets{};
    std::vector<Targets> Multi_SpawnTyp;
    NodeEffects Multi_SpawnEffect = NodeEffects::Expl_Frost;

    /// The wave that released it.
    int SeqDx = -1;
    int GrpDx = -1;
    /// Its path mover waits for this.
    bool IsActive = false;
    /// Raised with the killer's number when the host grants the kill.
    Event<std::uint8_t> mDestroyEvent;

    /// Call it once, after putting the new target below its `TargetSource`. With `endOnCycle` it runs its path once and
    /// ends. A target that is never set up rolls its own dice and dies without asking the host.
    void InitTarget(bool endOnCycle);
    /// Without a kill, points or effects.
    void EndTarget();
    /// Nobody can win it any more, although it may still show as it goes.
    void LeavePlay();
    void TurnTargetOff();

    void TakeDamage(TargetHit hit);
    void KillFromNetworkSyncResponse(std::uint8_t aPlayerNumberThatKilledIt);
    /// `aAmount` is the speed factor, and `aDuration` is in real seconds.
    void Slow(float aAmount, float aDuration);
    void ChangeColor(Color color);

    bool WasDestroyed() const { return mDestroyed; }
    int HitPoints() const { return curHitPoints; }
    bool IsShielded() const { return Shielded; }
    /// False for a runner that cannot be hit.
    bool IsHitable() const { return TrgType != TrgSetTypes::Indy || Indy_Hitable; }
    bool QualifysForHotStreak() const { return ObstacleType != ObstalceType::GoldenEgg; }
    const std::optional<TargetIdentity>& Identity() const { return mIdentity; }
    void SetShieldStatus(bool shielded) { Shielded = shielded; }
    void SetValueMultiplier(float multiplier) { valueMult = multiplier; }
    void SetActiveStatus(bool active) { IsActive = active; }

    /// In both, a negative value keeps the template's.
    void OverRideShieldSettings(int xChance, int xStrtLvl, int xPtsPerLvl);
    void OverRideBonusTargetSettings(int xChance, int xPenalty);
    /// `newScale` is in percent.
    void OverRideScaleAndRotation(float newScale, float newZRot);

    /// `None` and 0 points once it has attacked.
    TrgAtkType GetTargetAtkType(int& trgAtkPts) const;
    void SetTargetAtk();
    void PlayHitPlayerSound() const;

    bool CreateChildTarget();
    bool FreeChildSlot(int slot);

    static void PlayHitSound(ObstalceType kind);
    /// The hit sound, then the defeat sound.
    static void PlayDefeatedSound(ObstalceType kind);

    void Validate() const override;

private:
    struct ChildSlot {
        bool taken = false;
        int childrenSoFar = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void InitTargetAs(std::optional<TargetIdentity> identity, bool endOnCycle);
    void RollOnce();
    bool Roll(int percent) { return mRandom.Range(0, 100) < percent; }
    void Swing();
    void FaceTravel();

    void ShowHit(const TargetHit& hit);
    void HitFlash();
    void Defeat(std::uint8_t player);
    Sequence XTarget(float delay, std::uint8_t player);
    void DestroyLocal();
    void DropEgg();
    void DoExtraKillEffect(std::uint8_t player);

    void UpdateSpawner();
    void LeaveSlot();
    void AimRunner();
    void Run();
    void Hop();
    void QueueEject(std::uint8_t player);
    Sequence EjectQueuedPlayers();
    Sequence StaySlow(float amount, float seconds);

    std::optional<TargetIdentity> mIdentity;
    Random mRandom;
    std::optional<NetworkTargetSync> mNetworkTargetSync;
    Ref<WaypointMover> mWaypointMover;
    bool mRolled = false;
    bool mDestroyed = false;
    /// Beaten and waiting out its death delay: its kill is counted, and later hits do not count it again.
    bool mFalling = false;
    bool Shielded = false;
    bool DidAtkPlr = false;
    int curHitPoints = 0;
    float valueMult = 1;

    /// Half the length of a swing leg, and what is left of this leg, in seconds.
    float rotTmeLim = 2;
    float rotRngSecs = 0;
    std::optional<Vec3> lstPos;
    float mRunSeconds = 0;

    std::vector<ChildSlot> multi_Slots;
    int multi_SpawnCt = 0;
    float multi_SpawnInt = 0;
    /// The slot that a child holds in its parent.
    int multi_SlotDx = -1;

    SequenceHandle mHop;
    SequenceHandle mSlowRoutine;
    SequenceHandle hitTypeRoutine;
    std::vector<std::uint8_t> hitPlayersToEject;
};
BOOST_DESCRIBE_STRUCT(TargetMain, (Component),
                      (TrgType, ObstacleType, TotalHitPoints, DeathDelay, ExtraBreakEffect, TrgHitType,
                       mDoNetworkTargetSync, Prop, ChanceOfProp, Shield, ChanceOfShield, shld_OvrRide, shld_StrtLvl,
                       shld_PtsPerLvl, Egg_ChanceOf, Egg_ChanceOfPenalty, TrgAtkTyp, TrgAtkPts, AtkTrgs, AtkInterval,
                       EntranceEffect, HitEffect, KillEffect, HitShakeStrength, degreesPerSecond, Indy_Dest, Indy_Spd,
                       Indy_WaveMve, Indy_AtkDmg, Indy_Hitable, Multi_SpawnMax, Multi_SpawnInterval,
                       Multi_SpawnIfDestroyed, Multi_CntrSpawnPos, Multi_TrgScale, Multi_TrgOffsets, Multi_SpawnTyp,
                       Multi_SpawnEffect))

} // namespace game
