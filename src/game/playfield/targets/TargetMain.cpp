/*
 * Sets a target up, settles its random features once, moves it each frame and takes it out of
 * play. Setup seeds one generator from the target's identity, if it has one, and shares it between
 * the child pickers and the start-up rolls, so peers with the same seed and the same order of
 * draws get the same target. The frame update then swings it, turns it to face its travel and
 * drives spawning. Ending it marks it destroyed, withdraws it from network sync and switches it
 * off.
 */
#include "game/playfield/targets/TargetMain.h"

#include "engine/render/Renderer.h"
#include "game/playfield/paths/WaypointMover.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/scenery/RandomObjectPickerVariableChance.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/waves/TargetSet.h"

namespace game {
namespace {

constexpr float kLongestHalfSwingSeconds = 3;
constexpr float kEntranceEffectSeconds = 3;

template <class T>
Ref<T> OnParentOf(const SceneObject& object)
{
    return object.Parent() ? object.Parent()->GetComponent<T>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(TargetMain)

void TargetMain::Validate() const
{
    if (Shield && !Shield->GetComponent<ActiveProps>())
        throw DataError("a target's shield needs an ActiveProps");
}

void TargetMain::OnCreate()
{
    mRandom = Random(Random::Shared().Next());
    curHitPoints = TotalHitPoints;
}

void TargetMain::InitTarget(bool endOnCycle)
{
    const Ref<TargetSource> source = Object().GetComponentInParent<TargetSource>();
    InitTargetAs(source ? source->NextIdentity() : std::nullopt, endOnCycle);
}

void TargetMain::InitTargetAs(std::optional<TargetIdentity> identity, bool endOnCycle)
{
    mIdentity = identity;
    // Reseeding has to come before RollOnce and before any picker draws. A roll made earlier would
    // use the private seed from OnCreate and could differ between peers.
    if (identity)
        mRandom = Random(identity->Seed());

    mWaypointMover = GetComponent<WaypointMover>();
    if (!mWaypointMover)
        mWaypointMover = OnParentOf<WaypointMover>(Object());
    if (mWaypointMover)
        mWaypointMover->InitDynTrgWPs(endOnCycle);

    for (const auto& picker :
         Object().GetComponentsInChildren<RandomObjectPickerVariableChance>(Search::IncludeInactive))
        picker->SetRandom(&mRandom);

    // Last, since a kill that came early is applied at once.
    if (identity && mDoNetworkTargetSync)
        mNetworkTargetSync.emplace().Init(identity->id, {this, &TargetMain::KillFromNetworkSyncResponse});
}

void TargetMain::OnEnable()
{
    // Something else may activate the object again after its end, so the destroyed flag switches
    // it straight off.
    if (mDestroyed)
        Object().SetActive(false);
}

void TargetMain::OnStart()
{
    curHitPoints = TotalHitPoints;
    RollOnce();
    if (TrgType == TrgSetTypes::Indy)
        AimRunner();
    ShowEffect(EntranceEffect, Object().Position(), Object().Rotation(), kEntranceEffectSeconds);
    // A negative maximum would become a huge size here, so it counts as no slots.
    multi_Slots.resize(std::max(Multi_SpawnMax, 0));
    multi_SpawnInt = Multi_SpawnInterval;
}

void TargetMain::RollOnce()
{
    if (std::exchange(mRolled, true))
        return;
    // Adding, removing or reordering a draw in this method shifts the results of those after it,
    // so every peer must make the same change.
    if (degreesPerSecond > 0)
        rotTmeLim = mRandom.Range(0.0f, kLongestHalfSwingSeconds);
    if (Prop)
        Prop->SetActive(Roll(ChanceOfProp));
    if (Shield) {
        Shielded = Roll(ChanceOfShield);
        Shield->SetActive(Shielded);
        if (Shielded)
            Shield->GetComponent<ActiveProps>()->SetShieldStats(&Object(), shld_StrtLvl, shld_PtsPerLvl);
    }
}

void TargetMain::OnUpdate()
{
    if (degreesPerSecond != 0)
        Swing();
    FaceTravel();
    if (TrgType == TrgSetTypes::MultiSpawn)
        UpdateSpawner();
}

void TargetMain::Swing()
{
    Object().SetRotation(AngleAxis(degreesPerSecond * Time::Delta(), kUp) * Object().Rotation());
    rotRngSecs -= Time::Delta();
    // The countdown starts at zero, so the first update already reverses the swing and begins a
    // full leg. With rotTmeLim at 1.5 and 15 degrees per second, each leg lasts 3 seconds and
    // sweeps 45 degrees.
    if (rotRngSecs <= 0) {
        rotRngSecs = 2 * rotTmeLim;
        degreesPerSecond = -degreesPerSecond;
    }
}

void TargetMain::FaceTravel()
{
    const Vec3 position = Object().Position();
    // On the first update there is no last position, so the current one stands in and the travel
    // is 0, which flips nothing.
    const float travel = position.x - std::exchange(lstPos, position).value_or(position).x;
    // Targets are drawn facing left.
    const Vec3& scale = Object().LocalScale();
    if (scale.x < 0 ? travel < 0 : travel > 0)
        Object().SetLocalScale(scale * Vec3(-1, 1, 1));
}

void TargetMain::ChangeColor(Color color)
{
    for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        renderer->mColor = color;
}

void TargetMain::EndTarget()
{
    // Set before the object goes inactive, so that OnEnable can refuse a later activation.
    mDestroyed = true;
    LeavePlay();
    Object().SetActive(false);
}

void TargetMain::LeavePlay()
{
    if (mNetworkTargetSync)
        mNetworkTargetSync->Withdraw();
}

void TargetMain::TurnTargetOff()
{
    if (const Ref<TargetSet> set = OnParentOf<TargetSet>(Object()))
        set->DestroyXWPSet();
    Object().SetActive(false);
}

// Call this before RollOnce, which reads the chance and passes the levels to the shield a single
// time.
void TargetMain::OverRideShieldSettings(int xChance, int xStrtLvl, int xPtsPerLvl)
{
    if (!Shield)
        return;
    shld_OvrRide = true;
    if (xChance >= 0)
        ChanceOfShield = xChance;
    if (xStrtLvl >= 0)
        shld_StrtLvl = xStrtLvl;
    if (xPtsPerLvl >= 0)
        shld_PtsPerLvl = xPtsPerLvl;
}

void TargetMain::OverRideBonusTargetSettings(int xChance, int xPenalty)
{
    if (xChance >= 0)
        Egg_ChanceOf = xChance;
    if (xPenalty >= 0)
        Egg_ChanceOfPenalty = xPenalty;
}

void TargetMain::OverRideScaleAndRotation(float newScale, float newZRot)
{
    // The percentage applies to the current scale, so repeated calls compound: 50 twice leaves a
    // quarter. Values below 1 count as 1, which keeps the scale from reaching zero or changing
    // sign.
    Object().SetLocalScale(Object().LocalScale() * (std::clamp(newScale, 1.0f, 500.0f) / 100));
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(newZRot, kForward));
}

} // namespace game
