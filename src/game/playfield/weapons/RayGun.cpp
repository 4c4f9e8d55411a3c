/*
 * Turns the local player's input into an aim point, and an aim point into projectiles.
 * `ShootInput` limits the rate and `FireWeapon` looks for what is aimed at, but they only report
 * the point through the shoot callback. `Shoot` is a separate entry that makes the projectiles and
 * uses up the ammunition. `Init` has to come before `EquipGun`, which needs the seat's blaster and
 * parents, and `EquipGun` before `Shoot`, which needs a weapon.
 */
#include "game/playfield/weapons/RayGun.h"

#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/app/BF_Logger.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/EntryOrFirst.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/aim/LayerDefinitions.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/ShotBehavior.h"
#include "game/ui/rendering/ShaderUtility.h"

namespace game {

REGISTER_COMPONENT(RayGun)

namespace {

/// A tap this near to something counts as aimed at it.
constexpr float kAimRadius = 0.5f;
/// How far a shot that touches nothing flies on past its aim.
constexpr float kOvershoot = 40;
// Below this distance there is no usable direction, and normalising a zero vector would give NaN.
constexpr float kLeastAimDistance = 1e-5f;

Asset<WeaponSO> WeaponOrDefault(BFM_Enums::WeaponType type)
{
    // A type that the catalogue lacks is logged and replaced, so the seat still gets the default
    // weapon.
    const WeaponDatabaseSO& catalogue = *BF_AssetServer::Instance()->WeaponDatabase;
    if (Asset<WeaponSO> weapon = catalogue.GetWeaponByType(type))
        return weapon;
    BF_Logger::LogWarning("RayGun:EquipGun| No weapon of type {}, using the default", int(type));
    return catalogue.GetWeaponByType(BFM_Enums::WeaponType::Default);
}

} // namespace

void RayGun::Init(Callback<const Vec3&> aShootCallback, Callback<> aOutOfBulletsCallback, int aPlayerNumber,
                  SceneObject* aParent, SceneObject* aDualWieldParent)
{
    mShootCallback = std::move(aShootCallback);
    mOutOfBulletsCallback = std::move(aOutOfBulletsCallback);
    mPlayerNumber = aPlayerNumber;
    mDualWieldParent = aDualWieldParent;
    mGunModels.clear();

    Object().SetParent(aParent, Keep::LocalTransform);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(kNoRotation);

    // The session is asked for a blaster only if the number is no longer available. Otherwise
    // `mBlasterBitPos` stays as it is, 0 at first.
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    if (session && !session->IsPlayerNumberAvailable(std::uint8_t(aPlayerNumber)))
        mBlasterBitPos = session->GetPlayerInfoForPlayerNumber(std::uint8_t(aPlayerNumber)).mBlaster;
}

void RayGun::EquipGun(BFM_Enums::WeaponType aWeaponType, ModelCallback aInstantiatedObjectCallback)
{
    // Counted for every weapon, before the branch below, so that a power-up also outdates a
    // blaster still loading. If the blaster was request 1 and a power-up makes the count 2, the
    // blaster finds 1 != 2 on arrival and is dropped.
    ++mTimesEquipped;
    mCurrentWeapon = WeaponOrDefault(aWeaponType);
    m_shotTemplate = mCurrentWeapon->GetWeaponProjectile(mPlayerNumber);
    shootRate = mCurrentWeapon->AttackRate;
    mBulletsRemaining = mCurrentWeapon->UsesBeforeExpire;

    if (mCurrentWeapon->WeaponType == BFM_Enums::WeaponType::Default) {
        LoadBlaster(std::move(aInstantiatedObjectCallback));
        return;
    }
    const Ref<SceneObject> model = Instantiate(mCurrentWeapon->ModelTemplate, &Object());
    AddGunModel(model);
    aInstantiatedObjectCallback(model);
}

void RayGun::LoadBlaster(ModelCallback onModel)
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const Blaster& blaster =
        EntryOrFirst(assets->BlasterDatabase->Blasters, mBlasterBitPos, BFM_Enums::CosmeticType::Blaster);
    if (blaster.Prefab.empty())
        return;
    // Captures the count by value, as the member may have moved on by the time the load ends.
    const auto takeUp = [this, onModel, request = mTimesEquipped](Ref<SceneObject> original) {
        if (request != mTimesEquipped)
            return;
        const Ref<SceneObject> model = Instantiate(original, &Object());
        AddGunModel(model);
        onModel(model);
    };
    assets->LoadAsync<SceneObject>(blaster.Prefab, {this, takeUp});
}

void RayGun::AddGunModel(const Ref<SceneObject>& model)
{
    // The old models stay in the hand until the new one is there, which for a blaster is when its
    // load ends.
    for (const Ref<SceneObject>& old : mGunModels)
        Destroy(old);
    mGunModels = {model};
    if (mCurrentWeapon->DualWield)
        mGunModels.push_back(Instantiate(model, mDualWieldParent));
    for (const Ref<SceneObject>& each : mGunModels)
        ShaderUtility::FixShaders(each);
    // A model without a `RayGun` lists no muzzles, so the present ones stay in use.
    if (!model->GetComponent<RayGun>())
        return;
    // Gathered in the order of `mGunModels`, so with one muzzle per model, barrel 0 is the main
    // model's and barrel 1 the copy's.
    mShootPositionTransform.clear();
    for (const Ref<SceneObject>& each : mGunModels)
        std::ranges::copy(each->GetComponent<RayGun>()->mShootPositionTransform,
                          std::back_inserter(mShootPositionTransform));
}

Ref<SceneObject> RayGun::GetOldGunModel() const
{
    return mGunModels.empty() ? nullptr : mGunModels.front();
}

Ref<SceneObject> RayGun::GetDualWieldModel() const
{
    return mGunModels.size() > 1 ? mGunModels.back() : nullptr;
}

void RayGun::SetOverrideShootTransform(std::vector<Ref<SceneObject>> aMuzzles)
{
    mShootPositionTransform = std::move(aMuzzles);
}

void RayGun::ShootInput()
{
    if (Time::Now() <= m_shootRateTimeStamp)
        return;
    FireWeapon();
    // The wait starts even if the tap found nothing to aim at. With a rate of 0.25, input at time
    // 10 blocks further input up to and including 10.25.
    m_shootRateTimeStamp = Time::Now() + shootRate;
}

void RayGun::FireWeapon()
{
    TargetManager& targets = *TargetManager::Instance;
    // Alternative input aims with the reticle, and otherwise the pointer does.
    const Vec2 screenPoint = targets.IsAltInput() ? Vec2(targets.GetReticlePos()) : Input::Get().PointerPosition();
    const std::optional<CastHit> hit = Physics::Current().SphereCast(
        Camera::Main()->ScreenPointToRay(screenPoint), kAimRadius, range, LayerDefinitions::ShootableLayerMask());
    // A tap that touches nothing shootable moves no reticle and fires no shot.
    if (!hit)
        return;
    targets.MoveRecticleToPos(Vec3(screenPoint, 0));
    mShootCallback(hit->point);
}

void RayGun::Shoot(Vec3 aTarget, std::uint8_t aPlayerNumber)
{
    // Counted by the weapon and not by the models, so that the gun also fires while its model is on the way.
    const std::size_t barrels = mCurrentWeapon->DualWield ? 2 : 1;
    for (std::size_t barrel = 0; barrel < barrels; ++barrel) {
        const Vec3 muzzle = MuzzlePosition(barrel);
        // Pushes the end of the flight beyond the aim point, so that the shot does not stop short
        // of it. For the first barrel, an aim point 10 away from the muzzle becomes a target 50
        // away.
        if (glm::distance(muzzle, aTarget) > kLeastAimDistance)
            aTarget += glm::normalize(aTarget - muzzle) * kOvershoot;
        const Ref<SceneObject> shot = Instantiate(m_shotTemplate, muzzle, Object().Rotation());
        shot->GetComponent<ShotBehavior>()->Init(mCurrentWeapon, aTarget, aPlayerNumber);
        ShaderUtility::FixShaders(shot);
        // Each barrel uses one, so a dual-wield weapon with 10 uses lasts for 5 calls, though the
        // statistic below counts each call once.
        --mBulletsRemaining;
    }

    StatsController::IncrementStat(BFM_Enums::Stat::ProjectilesFired, aPlayerNumber);
    if (mCurrentWeapon->WeaponType == BFM_Enums::WeaponType::BigShot)
        StatsController::IncrementStat(BFM_Enums::Stat::BigShotsFired, aPlayerNumber);
    // Tests for 0 or less because two barrels can step over zero: 1 left becomes -1. Unlimited
    // weapons count down too, but their count is ignored.
    if (mCurrentWeapon->UsesBeforeExpire != WeaponSO::kUnlimitedUses && mBulletsRemaining <= 0)
        mOutOfBulletsCallback();
}

Vec3 RayGun::MuzzlePosition(std::size_t barrel) const
{
    const std::size_t count = mShootPositionTransform.size();
    // With fewer muzzles than barrels, the last one serves the rest. With none, the shot starts at
    // the gun's own position.
    const Ref<SceneObject> muzzle = count > 0 ? mShootPositionTransform[std::min(barrel, count - 1)] : nullptr;
    return muzzle ? muzzle->Position() : Object().Position();
}

} // namespace game
