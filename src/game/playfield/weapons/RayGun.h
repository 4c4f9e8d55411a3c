#pragma once

#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {

/// A seat's gun: it turns a tap into an aim point, and an aim point into projectiles. On a gun's model, it only lists
/// that model's muzzles.
class RayGun final : public Component {
public:
    using ModelCallback = Callback<Ref<SceneObject>>;

    /// The muzzles, one for each model.
    std::vector<Ref<SceneObject>> mShootPositionTransform;
    /// How far a tap looks for something to aim at.
    float range = 1000;

    void Init(Callback<const Vec3&> aShootCallback, Callback<> aOutOfBulletsCallback, int aPlayerNumber,
              SceneObject* aParent, SceneObject* aDualWieldParent);
    /// The callback gets the main model: at once for a power-up weapon, later for the seat's own blaster, and never
    /// when another weapon has been equipped meanwhile.
    void EquipGun(BFM_Enums::WeaponType aWeaponType, ModelCallback aInstantiatedObjectCallback = {});
    Ref<SceneObject> GetOldGunModel() const;
    /// Empty unless the weapon is held in both hands.
    Ref<SceneObject> GetDualWieldModel() const;
    void SetOverrideShootTransform(std::vector<Ref<SceneObject>> aMuzzles);

    /// The local player asks for a shot. It may be called every frame: the weapon's rate holds.
    void ShootInput();
    /// Runs on every peer for every shot.
    void Shoot(Vec3 aTarget, std::uint8_t aPlayerNumber);

    const Asset<WeaponSO>& CurrentWeapon() const { return mCurrentWeapon; }
    int BlasterBitPos() const { return mBlasterBitPos; }

private:
    void FireWeapon();
    void LoadBlaster(ModelCallback onModel);
    void AddGunModel(const Ref<SceneObject>& model);
    Vec3 MuzzlePosition(std::size_t barrel) const;

    Callback<const Vec3&> mShootCallback;
    Callback<> mOutOfBulletsCallback;
    int mPlayerNumber = 0;
    int mBlasterBitPos = 0;
    Ref<SceneObject> mDualWieldParent;

    Asset<WeaponSO> mCurrentWeapon;
    Ref<SceneObject> m_shotTemplate;
    /// The main model, then the dual-wield copy.
    std::vector<Ref<SceneObject>> mGunModels;
    float shootRate = 0;
    /// The earliest game time of the next shot.
    double m_shootRateTimeStamp = 0;
    int mBulletsRemaining = 0;
    /// Lets a model that arrives late know that it is no longer wanted.
    int mTimesEquipped = 0;
};
BOOST_DESCRIBE_STRUCT(RayGun, (Component), (mShootPositionTransform, range))

} // namespace game
