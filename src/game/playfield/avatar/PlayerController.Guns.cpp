/*
 * Attaches guns to the plush and plays its shots. EquipGun ties the gun to the rig and loads idle
 * and recoil clips into the override slots, under a ticket for the blaster type so that late clips
 * of an earlier gun are ignored. ShootAnimation keeps one shot sequence running at a time, which
 * sets the shoot trigger and, after a pause, the stop trigger. Guns and slime use the rig and
 * mAnimator, so the plush must have been dressed first.
 */
#include "game/playfield/avatar/PlayerController.h"
#include "engine/device/Haptics.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/EntryOrFirst.h"
#include "game/match/PlayManager.h"
#include "game/playfield/avatar/AnimatorSynced.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {
namespace {

using WeaponType = BFM_Enums::WeaponType;

/// How long after the next shot could have come the plush takes its finger off the trigger.
constexpr double kTriggerReleaseSeconds = 0.1;

bool FiresInAStream(WeaponType type)
{
    return type == WeaponType::IceRay || type == WeaponType::Uzi || type == WeaponType::FlameThrower;
}

void PlayShotHaptics(WeaponType type)
{
    if (!Haptics::Get().MeetsAdvancedRequirements() || !PlayManager::Instance)
        return;
    if (type == WeaponType::Uzi)
        PlayManager::Instance->PlayHapticPattern(HapticPreset::SoftImpact);
    else if (type == WeaponType::BigShot)
        PlayManager::Instance->PlayHapticPattern(HapticPreset::HeavyImpact);
}

} // namespace

void PlayerController::EquipGun(WeaponType aType, SceneObject* aInstantiatedGun, int aBlasterBitPos)
{
    // Only hidden: the gun is still attached below, so UnequipGun can discard it as usual.
    if (SkinBlocks(CosmeticType::Blaster))
        aInstantiatedGun->SetActive(false);
    mAnimator->SetBool("isUsingStopShoot", FiresInAStream(aType));
    Attach(*aInstantiatedGun);

    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Ticket ticket = NewRequest(CosmeticType::Blaster);
    // The default weapon takes its clips from the chosen blaster; others bring their own, and a
    // type without an entry leaves both slots as they were.
    if (aType == WeaponType::Default) {
        const BlasterDatabaseSO& catalogue = *server->BlasterDatabase;
        const Blaster& blaster = EntryOrFirst(catalogue.Blasters, aBlasterBitPos, CosmeticType::Blaster);
        LoadGunClip("pistol_idle", catalogue.GetBlasterIdle(blaster), ticket);
        LoadGunClip("pistol_recoil", catalogue.GetBlasterRecoil(blaster), ticket);
    } else if (const Asset<WeaponSO> weapon = server->WeaponDatabase->GetWeaponByType(aType)) {
        LoadGunClip("pistol_idle", weapon->IdleAnimation, ticket);
        LoadGunClip("pistol_recoil", weapon->RecoilAnimation, ticket);
    }
}

void PlayerController::UnequipGun(SceneObject* aGun)
{
    Discard(aGun);
}

void PlayerController::LoadGunClip(const std::string& slot, const std::string& key, Ticket ticket)
{
    // Without a key, the slot keeps the clip it has.
    if (key.empty())
        return;
    const auto use = [this, slot, ticket](Asset<AnimationClip> clip) {
        if (IsLatest(CosmeticType::Blaster, ticket))
            mAnimatorOverrideController->Set(slot, std::move(clip));
    };
    BF_AssetServer::Instance()->LoadAsync<AnimationClip>(key, {this, use});
}

void PlayerController::ShootAnimation(Asset<WeaponSO> aWeapon)
{
    // Ends the previous sequence before its release step. With an AttackRate of 0.5 that step is
    // due after 0.6 seconds, so a next shot at 0.5 cancels it, and repeated fire is released only
    // after the last shot.
    mShootSequence.Stop();
    mShootSequence = StartSequence(Shoot(std::move(aWeapon)));
}

Sequence PlayerController::Shoot(Asset<WeaponSO> weapon)
{
    const bool isLocal = IsLocalSeat(mPlayerNumber);
    if (!weapon->SoundShoot.empty())
        SoundManager::PlaySoundAndForgetNetworked(weapon->SoundShoot, isLocal);
    if (isLocal)
        PlayShotHaptics(weapon->WeaponType);
    // The two triggers oppose each other, so each is set only after the other has been cleared.
    mAnimator->ResetTrigger("doStopShoot");
    mAnimator->SetTrigger("doShoot");

    co_await Seconds(weapon->AttackRate + kTriggerReleaseSeconds);

    mAnimator->ResetTrigger("doShoot");
    mAnimator->SetTrigger("doStopShoot");
    if (!weapon->SoundShootEnd.empty())
        SoundManager::PlaySoundAndForgetNetworked(weapon->SoundShootEnd, isLocal);
    if (!weapon->SoundShootEndEvent.empty())
        SoundManager::FireCustomEvent(weapon->SoundShootEndEvent);
}

void PlayerController::SlimePlayer()
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const auto wear = [this](Ref<SceneObject> slime) {
        // The slime is tied to the bones alone: it fills no cosmetic slot and its animator does
        // not join the followers.
        HookUpConstraintsToRig(*slime);
        mAnimator->SetTrigger("doGetSlimed");
    };
    server->InstantiateAsync(server->PlayerVisualDatabase->SlimeOutfit, {this, wear}, &Object());
}

} // namespace game
