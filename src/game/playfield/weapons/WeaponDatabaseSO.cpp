/*
 * Looks up a weapon by its type and picks the projectile template for a player's shots.
 */
#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {

REGISTER_ASSET(WeaponDatabaseSO)

Ref<SceneObject> WeaponSO::GetWeaponProjectile(int aPlayerNumber) const
{
    const auto& templates = DynamicProjectileTemplate.empty() ? ProjectileTemplate : DynamicProjectileTemplate;
    if (templates.empty())
        return nullptr;
    // Player numbers start at 1: with four templates, player 4 gets index 3, while 0 or 5 falls
    // back to index 0.
    const bool hasOwn = aPlayerNumber >= 1 && aPlayerNumber <= std::ssize(templates);
    return templates[hasOwn ? aPlayerNumber - 1 : 0];
}

Asset<WeaponSO> WeaponDatabaseSO::GetWeaponByType(BFM_Enums::WeaponType aType) const
{
    const auto found = std::ranges::find(Weapons, aType, &WeaponSO::WeaponType);
    return found != Weapons.end() ? *found : nullptr;
}

} // namespace game
