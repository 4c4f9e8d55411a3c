/*
 * Flies a projectile from its muzzle to its target and works out what it hits on the way. `Init`
 * arms it, the fixed update moves it, and trigger contacts strike targets, props or scenery.
 * Contacts, arrival and spent range lead to the same blast and impact effect, and the flight ends
 * in `Remove`. Two flags steer this: without `mShotActive` contacts are ignored, and `blownUp`
 * also stops the movement. A shot reports one outcome, and the first report counts.
 */
#include "game/playfield/weapons/ShotBehavior.h"

#include "engine/device/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/aim/LayerDefinitions.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/scenery/GeneralFunctions.h"
#include "game/playfield/scenery/MatchPlayerColor.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetSection.h"
#include "game/ui/widgets/AppColors.h"

namespace game {

REGISTER_COMPONENT(ShotBehavior)

namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr int kPropDamage = 10;
constexpr float kFlashSeconds = 0.4f;
constexpr float kImpactSeconds = 1.5f;
constexpr float kTrailSeconds = 2;

/// An earlier hit of the same blast may have destroyed the collider.
template <class T>
Ref<T> ComponentBeside(const Ref<Collider>& collider)
{
    return collider ? collider->GetComponent<T>() : nullptr;
}

} // namespace

void ShotBehavior::Init(Asset<WeaponSO> aWeapon, const Vec3& aTarget, std::uint8_t aPlayerNumber)
{
    mWeapon = std::move(aWeapon);
    m_target = aTarget;
    mOwnerPlayerNumber = aPlayerNumber;
    DamageAdd = mWeapon->DamageAdditive;
    mPierceCount = mWeapon->PierceCount;
    mRange = mWeapon->ProjectileRange;
    // Range is measured from here, so the shot has to be at the muzzle before `Init` runs.
    mStartPos = Object().Position();
    mShotActive = true;
    // The end of the flight lies so far out that its direction from the origin serves as the heading.
    Object().SetRotation(LookRotation(aTarget));

    // Seat numbers start at 1 and the colours at 0, so seat 1 takes colour 0. Other numbers leave
    // the shot's own colour.
    if (const Ref<MatchPlayerColor> tint = GetComponent<MatchPlayerColor>(); tint && IsSeatNumber(aPlayerNumber))
        tint->SetToPlayerColor(AppColors::mPlayerColors[aPlayerNumber - 1]);
    ShowEffect(muzzleFlash, mStartPos, Object().Rotation(), kFlashSeconds);
}

void ShotBehavior::OnFixedUpdate()
{
    // Until `Init` supplies a weapon there is no speed to move with.
    if (!mWeapon || blownUp)
        return;
    // Speed 60 and a time step of 0.02 move it by 1.2. The last step is cut short at the target,
    // so it cannot fly past.
    const Vec3 position = MoveTowards(Object().Position(), m_target, mWeapon->ProjectileSpeed * Time::Delta());
    Object().SetPosition(position);

    const float flown = glm::distance(mStartPos, position);
    // Range is tested before arrival, and a range at or above the unlimited mark never ends the
    // flight.
    if (mRange < WeaponSO::kUnlimitedRange && flown > mRange) {
        BF_Logger::LogDebug("ShotBehavior:OnFixedUpdate| Range: {} Distance: {}", mRange, flown);
        StopShot();
    } else if (glm::distance(position, m_target) < kArrivalDistance) {
        Object().SetPosition(m_target);
        ExplodeShot(true);
    }
}

void ShotBehavior::OnTriggerEnter(const Contact& contact)
{
    // Each collider counts once, so a piercing shot that enters the same one again neither strikes
    // it nor loses another pierce.
    if (!mShotActive || std::ranges::find(mTouched, &contact.other, &Ref<Collider>::Get) != mTouched.end())
        return;
    mTouched.emplace_back(&contact.other);

    // The step has carried it past the point of contact, which is where the hit belongs.
    const Vec3 reached = Object().Position();
    Object().SetPosition(contact.point);
    const Touch touch = Strike(contact.other.Object());
    // Reported before `ExplodeShot`, which may remove the shot and report a miss. The earlier
    // report wins.
    if (touch == Touch::Hit)
        ReportOutcome(true);
    // A refused shot flies on without a blast, and later contacts no longer count for it.
    if (touch == Touch::Refused)
        mShotActive = false;
    else
        ExplodeShot(false);
    // A shot that goes on continues from where the step had taken it. The contact point was only
    // for the strike, blast and effect.
    if (!blownUp)
        Object().SetPosition(reached);
}

ShotBehavior::Touch ShotBehavior::Strike(SceneObject& touched)
{
    if (const Ref<TargetSection> section = touched.GetComponent<TargetSection>()) {
        if (!section->CanTakeDamageFromPlayer(mOwnerPlayerNumber))
            return Touch::Refused;
        section->HitFromBullet(*this);
        return Touch::Hit;
    }
    if (const Ref<ActiveProps> prop = touched.GetComponent<ActiveProps>()) {
        prop->DamageProp(kPropDamage, mOwnerPlayerNumber);
        StatsController::IncrementStat(BFM_Enums::Stat::PropsHit, mOwnerPlayerNumber);
        return Touch::Hit;
    }
    // Scenery costs a pierce like a hit does, but reports none, so a shot that meets nothing else
    // ends as a miss.
    return Touch::Scenery;
}

void ShotBehavior::ExplodeShot(bool aShotReachedEnd)
{
    DoAOEAndCollisionEffect();
    // With a pierce count of 2 the shot survives two contacts and goes at the third: 1, 0, -1.
    // With 0 it goes at the first.
    if (aShotReachedEnd || --mPierceCount < 0)
        Remove();
}

void ShotBehavior::StopShot()
{
    DoAOEAndCollisionEffect();
    Remove();
}

void ShotBehavior::Remove()
{
    blownUp = true;
    mShotActive = false;
    // Trails have to leave before the shot is destroyed, or they would vanish along with it.
    DetachTrails();
    Destroy(Object());
    // Has an effect only if no hit was reported earlier in the flight.
    ReportOutcome(false);
}

void ShotBehavior::DetachTrails()
{
    for (const Ref<SceneObject>& trail : GeneralFunctions::GetAllChildObjects(Object(), "Trail")) {
        const Ref<ParticleSystem> particles = trail->GetComponent<ParticleSystem>();
        // The shot itself is passed over should the search return it, as is anything that draws no
        // trail.
        if (trail == &Object() || !(particles || trail->GetComponent<TrailRenderer>()))
            continue;
        if (particles)
            particles->Stop();
        trail->SetParent(nullptr);
        Destroy(trail, kTrailSeconds);
    }
}

void ShotBehavior::ReportOutcome(bool hit)
{
    // `exchange` sets the mark and returns its old value, so every call after the first stops
    // here.
    if (std::exchange(mReported, true))
        return;
    CentralDispatch::OnTargetHitAccuracy.Raise(hit, mOwnerPlayerNumber);
    if (!hit)
        TargetManager::Instance->StopHotStreak(mOwnerPlayerNumber);
}

void ShotBehavior::DoAOEAndCollisionEffect()
{
    if (mWeapon->ProjectileAreaOfEffect > 0)
        HitAreaOfEffect(mWeapon->ProjectileAreaOfEffect, Object().Position(), mOwnerPlayerNumber);
    ShowEffect(collisionExplosion, Object().Position(), Object().Rotation(), kImpactSeconds);
}

void ShotBehavior::HitAreaOfEffect(float aRadius, Vec3 aPosition, std::uint8_t aOwnerPlayerNumber)
{
    // Only the device of the player who fired shakes, and only if it supports the pattern.
    if (IsLocalSeat(aOwnerPlayerNumber) && Haptics::Get().MeetsAdvancedRequirements())
        PlayManager::Instance->PlayHapticPattern(HapticPreset::HeavyImpact);

    const Physics& physics = Physics::Current();
    std::vector<Ref<Collider>> aoeHits =
        physics.OverlapSphere(aPosition, aRadius, LayerDefinitions::LayerMask_Target());
    // Keeps the blast to `kMostAreaTargets` colliders. Those beyond it in the query's order take
    // no damage.
    if (aoeHits.size() >= kMostAreaTargets) {
        BF_Logger::LogWarning("AreaOfEffectHit max targets, some may be missed.");
        aoeHits.resize(kMostAreaTargets);
    }
    // The list is fixed before the first hit, so a collider in it may be gone by its turn, which
    // `ComponentBeside` allows for.
    for (const Ref<Collider>& collider : aoeHits) {
        if (const Ref<TargetSection> section = ComponentBeside<TargetSection>(collider))
            section->DamageFromOtherSource(aOwnerPlayerNumber);
    }
    // Props are looked for without a layer mask, in a second query made after the targets have
    // taken their damage. The limit above does not apply here.
    for (const Ref<Collider>& collider : physics.OverlapSphere(aPosition, aRadius)) {
        if (const Ref<ActiveProps> prop = ComponentBeside<ActiveProps>(collider))
            prop->DamageProp(kPropDamage, aOwnerPlayerNumber);
    }
}

} // namespace game
