#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// The numbers, models and sounds of one kind of gun.
struct WeaponSO {
    static constexpr float kUnlimitedRange = 9999;
    static constexpr int kUnlimitedUses = -1;

    std::string Name;
    BFM_Enums::WeaponType WeaponType = BFM_Enums::WeaponType::Default;
    /// The default weapon has none: it is the seat's own blaster.
    OptionalRef<SceneObject> ModelTemplate;
    AssetKey IdleAnimation;
    AssetKey RecoilAnimation;
    /// By player number, or one for all.
    std::vector<Ref<SceneObject>> ProjectileTemplate;
    /// Units a second.
    float ProjectileSpeed = 0;
    float ProjectileRange = kUnlimitedRange;
    int UsesBeforeExpire = 0;
    /// Seconds between shots.
    float AttackRate = 0;
    /// The radius of the area hit at each impact; 0 for none.
    float ProjectileAreaOfEffect = 0;
    int DamageAdditive = 0;
    float SlowDuration = 0;
    /// The speed factor of a target that was hit; 0 for no slowing.
    float SlowAmount = 0;
    /// How many more colliders a shot may damage after its first.
    int PierceCount = 0;
    bool DualWield = false;
    SoundName SoundEquip;
    SoundName SoundShoot;
    SoundName SoundShootEnd;
    AudioEventName SoundShootEndEvent;
    /// Takes the place of `ProjectileTemplate`. A match fills it with the projectiles of the seats' blasters.
    mutable std::vector<Ref<SceneObject>> DynamicProjectileTemplate;

    /// The player's entry, else the first; empty when there is none.
    Ref<SceneObject> GetWeaponProjectile(int aPlayerNumber) const;
};
BOOST_DESCRIBE_STRUCT(WeaponSO, (),
                      (Name, WeaponType, ModelTemplate, IdleAnimation, RecoilAnimation, ProjectileTemplate,
                       ProjectileSpeed, ProjectileRange, UsesBeforeExpire, AttackRate, ProjectileAreaOfEffect,
                       DamageAdditive, SlowDuration, SlowAmount, PierceCount, DualWield, SoundEquip, SoundShoot,
                       SoundShootEnd, SoundShootEndEvent))

struct WeaponDatabaseSO {
    std::vector<Asset<WeaponSO>> Weapons;

    /// The first of that type, or null.
    Asset<WeaponSO> GetWeaponByType(BFM_Enums::WeaponType aType) const;
};
BOOST_DESCRIBE_STRUCT(WeaponDatabaseSO, (), (Weapons))

} // namespace game
