/*
 * Carries a seat's shots and weapon changes. OnShoot, reached from the gun's callback or from a
 * bot, sends the aim to the server and fires at once on the owner's peer. The server relays the
 * aim to the other clients, where ReplayShot ends in the same ShootGun. A weapon change also comes
 * back by callback: the gun hands its model to OnGunModel, which attaches it to the plush.
 */
#include "game/playfield/seats/Player.h"
#include "game/app/SoundManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/playfield/avatar/PlushieParts.h"
#include "game/playfield/weapons/RayGun.h"

namespace game {

namespace {

constexpr double kSkinWaitSeconds = 3;

} // namespace

void Player::OnShootInput()
{
    mGun->ShootInput();
}

void Player::OnShoot(const Vec3& aim)
{
    if (mIsEjected)
        return;
    ShootServerRpc(ShortVector3(aim));
    ShootGun(aim);
}

void Player::RelayShot(ClientId sender, const ShortVector3& aim)
{
    // The sender has already fired in OnShoot, so it is left out of the relay.
    ShootClientRpc.To(ZRNetworkSceneManager::Instance()->GetOtherClientIdsParam(sender), aim);
}

void Player::ReplayShot(const ShortVector3& aim)
{
    // Before InitPlayer has run there is no equipped weapon to fire, so early shots are dropped.
    if (!IsOwner() && mInitialized)
        ShootGun(aim.Vector3());
}

void Player::ShootGun(const Vec3& aim)
{
    if (!mRotationTransform)
        mRotationTransform = mPlayerController->mPlayerRotObj;
    // Aiming at the pivot's own height turns the plush sideways without tilting it up or down.
    mRotationTransform->LookAt({aim.x, mRotationTransform->Position().y, aim.z});
    mPlayerController->ShootAnimation(mGun->CurrentWeapon());
    mGun->Shoot(aim, mPlayerNumber);
}

void Player::EquipGun(BFM_Enums::WeaponType aType)
{
    mPlayerController->UnequipGun(mGun->GetOldGunModel());
    mGun->EquipGun(aType, {this, &Player::OnGunModel});

    const WeaponSO& weapon = *mGun->CurrentWeapon();
    // Returning to the default blaster, at setup, on a new round or when the bullets run out, is
    // no powerup and gets no pickup animation.
    if (weapon.WeaponType != BFM_Enums::WeaponType::Default && !mIsEjected)
        mPlayerController->SetAnimationTrigger("doGetPowerup");
    if (IsOwner() && !weapon.SoundEquip.empty())
        SoundManager::PlaySoundAndForget(weapon.SoundEquip);
}

void Player::OnGunModel(Ref<SceneObject> model)
{
    mPlayerController->EquipGun(mGun->CurrentWeapon()->WeaponType, model, mGun->BlasterBitPos());
    const bool skinShoots = mPlayerController->SkinBlocks(BFM_Enums::CosmeticType::Blaster);
    if (const Ref<SceneObject> copy = mGun->GetDualWieldModel()) {
        // Renamed before the constraints are hooked up, so that the rig meets the copy's bone
        // under its new name.
        if (const Ref<SceneObject> bone = copy->FindDescendant("skel_gun"))
            bone->SetName("skel_gun_L");
        mPlayerController->HookUpConstraintsToRig(*copy);
        copy->SetActive(!skinShoots);
    }
    if (skinShoots)
        StartSequence(UseMuzzleOfSkin());
}

Sequence Player::UseMuzzleOfSkin()
{
    // The skin may not be instantiated yet, so it is looked for once a frame for up to 3 seconds;
    // after that no muzzle override is set.
    const double giveUpAt = Time::Now() + kSkinWaitSeconds;
    Ref<SceneObject> skin = mPlayerController->GetInstantiatedType(BFM_Enums::CosmeticType::Skin);
    while (!skin && Time::Now() < giveUpAt) {
        co_await NextFrame();
        skin = mPlayerController->GetInstantiatedType(BFM_Enums::CosmeticType::Skin);
    }
    if (!skin)
        co_return;
    const Ref<PlayerPlushieCosmetic> parts = skin->GetComponentInChildren<PlayerPlushieCosmetic>();
    if (parts && !parts->m_BlasterMuzzle.empty())
        mGun->SetOverrideShootTransform({parts->m_BlasterMuzzle.front()});
}

} // namespace game
