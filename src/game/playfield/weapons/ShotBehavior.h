#pragma once

#include "engine/physics/Collider.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {

/// A projectile. Every peer flies every shot, and each shot reports its accuracy exactly once.
class ShotBehavior final : public Component, public ContactListener {
public:
    /// The most target sections that one blast damages.
    static constexpr std::size_t kMostAreaTargets = 100;

    /// The impact effect.
    OptionalRef<SceneObject> collisionExplosion;
    /// Left behind at the muzzle.
    OptionalRef<SceneObject> muzzleFlash;

    /// The point at which the flight ends.
    Vec3 m_target{};
    /// Added to the damage of each section that it hits.
    int DamageAdd = 0;

    /// Arms a projectile that has just been made at the muzzle. A `MatchPlayerColor` on it takes the seat's colour.
    void Init(Asset<WeaponSO> aWeapon, const Vec3& aTarget, std::uint8_t aPlayerNumber);
    /// One impact where the projectile is: the weapon's area hit, if it has one, and the effect.
    void DoAOEAndCollisionEffect();
    /// Damages the sections and props around a point. It may be called from within another area hit.
    static void HitAreaOfEffect(float aRadius, Vec3 aPosition, std::uint8_t aOwnerPlayerNumber);

    bool HasSlowEffect() const { return mWeapon->SlowAmount > 0; }
    float GetSlowEffectAmount() const { return mWeapon->SlowAmount; }
    float GetSlowEffectDuration() const { return mWeapon->SlowDuration; }
    std::uint8_t GetOwnerPlayerNumber() const { return mOwnerPlayerNumber; }

private:
    enum class Touch { Refused, Hit, Scenery };

    void OnFixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    Touch Strike(SceneObject& touched);
    void ExplodeShot(bool aShotReachedEnd);
    void StopShot();
    void Remove();
    void DetachTrails();
    void ReportOutcome(bool hit);

    Asset<WeaponSO> mWeapon;
    std::uint8_t mOwnerPlayerNumber = 0;
    int mPierceCount = 0;
    Vec3 mStartPos{};
    float mRange = 0;
    /// It can still do harm.
    bool mShotActive = false;
    bool blownUp = false;
    bool mReported = false;
    std::vector<Ref<Collider>> mTouched;
};
BOOST_DESCRIBE_STRUCT(ShotBehavior, (Component), (collisionExplosion, muzzleFlash))

} // namespace game
