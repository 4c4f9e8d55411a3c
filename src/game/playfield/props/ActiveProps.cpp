/*
 * Runs a prop that takes a fixed number of hits. A hit lowers the count, restarts the shaking and
 * gives points; the last one also sets off the prop's action, which hides it, sinks it, sends it
 * down and up again, or blasts its neighbours. Movement and shaking run as sequences over several
 * frames, while the update counts down the pause of a cycle and the self-destruction. A count of 0
 * and a running movement both block hits, which keeps a prop from being beaten twice.
 */
#include "game/playfield/props/ActiveProps.h"

#include "engine/animation/Animator.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/paths/PropMover.h"
#include "game/playfield/scenery/LinearMove.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetSection.h"
#include "game/server/tasks/TaskManager.h"

namespace game {
namespace {

using Kind = BFM_Enums::ObstalceType;
using Stat = BFM_Enums::Stat;

constexpr float kExplosionSeconds = 3;
/// A number that floated up from this height would leave the screen, so it starts lower.
constexpr float kHighProp = 9;
constexpr float kHighPropScoreDrop = 3;
constexpr float kShakeJitter = 0.1f;
constexpr int kShieldLevels = 3;
constexpr Color kShieldColors[kShieldLevels] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 0, 1}};

/// Counts a running timer down by one frame, and says whether it has just run out.
bool RunsOut(float& seconds)
{
    // The first test keeps a timer at 0 switched off, and makes one that has run out report it
    // just once.
    return seconds > 0 && (seconds -= Time::Delta()) <= 0;
}

} // namespace

REGISTER_COMPONENT(ActiveProps)

void ActiveProps::OnCreate()
{
    // Here rather than at the start, since a target may size its shield before the shield has started.
    _strtPts = HitPoints;
}

void ActiveProps::OnStart()
{
    const Ref<PropMover> mover = GetComponent<PropMover>();
    // A prop with a mover may be anywhere on its path by now, so the path's first node counts as
    // its start.
    _strtPos = mover ? mover->GetPropWPStartPos() : Object().Position();
    _strtRot = Object().LocalRotation();
    // Any setting below 1 is replaced, so a 0 doesn't turn the shaking off.
    if (ShakeAmnt < 1)
        ShakeAmnt = 4;
}

void ActiveProps::OnUpdate()
{
    if (RunsOut(_cycleWait))
        RestartCycle();
    if (RunsOut(SelfDestruct))
        GoOff();
}

void ActiveProps::DamageProp(int, std::uint8_t aOwnerPlayerNumber)
{
    // A cycling prop gets its hits back as it starts to rise, so it is the running movement that
    // shields it until it is up. While it waits below, the count of 0 does.
    if (mMotion.IsRunning() || HitPoints <= 0)
        return;
    --HitPoints;
    if (propTyp == PropType::Shield)
        SetShieldIndicator();
    // Two shakes at once would both write the rotation, so the old one goes first.
    mShake.Stop();
    // With the default 1.25 seconds it shakes fully for 0.625 and fades over the other 0.625.
    mShake = StartSequence(Shake(ShakeDuration, ShakeDuration / 2, false));
    if (IsLocalSeat(aOwnerPlayerNumber))
        ShowOwnHit();

    const bool beaten = HitPoints <= 0;
    if (beaten)
        HandleDamageBehavior(aOwnerPlayerNumber);
    // With 5 points a hit and a bonus of 50, the last hit gives 50, not 55. Without a bonus it
    // gives 5 like the others.
    Score(beaten && KillBonus > 0 ? KillBonus : AtkPts, aOwnerPlayerNumber);
}

void ActiveProps::ShowOwnHit() const
{
    // The text is only built when someone listens.
    if (CentralDispatch::OnDebugObjectScoreDisplay.Count() > 0)
        CentralDispatch::OnDebugObjectScoreDisplay.Raise("1 damage to " + Name());
    if (propTyp == PropType::Shield || propTyp == PropType::Bonus_Target)
        TargetManager::Instance->ShowFloatingHitText(1, Object().Position());
    TargetMain::PlayHitSound(ObstacleType);
    if (HitPoints <= 0)
        TargetMain::PlayDefeatedSound(ObstacleType);
}

void ActiveProps::Score(int points, std::uint8_t player) const
{
    // Negative points are both handed on and end the streak; 0 only ends the streak.
    if (points != 0) {
        Vec3 position = Object().Position();
        // A prop at height 10 reports its points at 7, while one at 8.9 keeps its height.
        if (position.y >= kHighProp)
            position.y -= kHighPropScoreDrop;
        PlayManager::Instance->HitTarget(points, player, position, 0, false);
    }
    if (points <= 0)
        TargetManager::Instance->StopHotStreak(player);
}

void ActiveProps::HandleDamageBehavior(std::uint8_t aOwnerPlayerNumber)
{
    const bool isLocal = IsLocalSeat(aOwnerPlayerNumber);
    // The test against 0 makes sure that a prop without a chance awards nothing, even on a draw of
    // 0.
    if (isLocal && MagnetChance > 0 && MagnetChance >= Random::Shared().NextFloat()) {
        PlayManager::Instance->AwardMagnet(Object().Position(), aOwnerPlayerNumber);
        SoundManager::PlaySoundAndForget(sounds::powerup_magnet_get);
    }
    if (ObstacleType == Kind::GoldenEgg)
        StatsController::IncrementStat(Stat::GoldEggsDestroyed, aOwnerPlayerNumber);

    switch (ActionType) {
    // This returns at once, so a prop that is merely turned off, such as a beaten shield, counts
    // neither for the tasks nor as a destroyed prop.
    case PropAction::Off:
        TurnOff();
        return;
    case PropAction::Sink:
        // A pause of 0 never starts the cycle's timer, so the prop stays down.
        mMotion = StartSequence(Move(-AmntToLower, 0));
        if (ObstacleType == Kind::PropSquish)
            StatsController::IncrementStat(Stat::SaloonPrizesDropped, aOwnerPlayerNumber);
        break;
    case PropAction::Cycle:
        mMotion = StartSequence(Move(-AmntToLower, CyclePause));
        break;
    case PropAction::Explode:
        Explode(aOwnerPlayerNumber);
        if (ObstacleType == Kind::Explosive)
            StatsController::IncrementStat(Stat::ExplosivesDestroyed, aOwnerPlayerNumber);
        break;
    }

    if (isLocal) {
        TaskManager::AddToTask(TaskType::DestroyObstacle);
        TaskManager::AddToTask(TaskType::DestroyObstalceSingleRound);
    }
    StatsController::IncrementStat(Stat::PropsDestroyed, aOwnerPlayerNumber);
}

void ActiveProps::TurnOff()
{
    // The owner has to carry a `TargetMain`, which is told here that its shield is gone.
    if (propTyp == PropType::Shield && Owner)
        Owner->GetComponent<TargetMain>()->SetShieldStatus(false);
    Object().SetActive(false);
}

// Self-destruction comes straight here, past the scoring, the statistics and the blast on the
// neighbours.
void ActiveProps::GoOff()
{
    if (!Effects.empty())
        ShowEffect(Effects.front(), Object().Position(), Object().Rotation(), kExplosionSeconds);
    Object().SetActive(false);
}

void ActiveProps::Explode(std::uint8_t player)
{
    // Going off first makes this prop inactive, so that blasts which it triggers below pass over
    // it.
    GoOff();
    if (IsLocalSeat(player) && Haptics::Get().MeetsAdvancedRequirements())
        PlayManager::Instance->PlayHapticPattern(HapticPreset::HeavyImpact);
    for (const Ref<Collider>& collider : Physics::Current().OverlapSphere(Object().Position(), ExpRadius)) {
        // This blast, or one that it set off, may have removed it already.
        if (!collider->IsActiveAndEnabled())
            continue;
        // A neighbour on its last hit explodes inside this call, so a row of barrels goes off as a
        // chain within one frame, credited to the same player.
        if (const Ref<TargetSection> section = collider->GetComponent<TargetSection>())
            section->DamageFromOtherSource(player);
        else if (const Ref<ActiveProps> prop = collider->GetComponent<ActiveProps>())
            prop->DamageProp(10, player);
    }
}

void ActiveProps::RestartCycle()
{
    mMotion = StartSequence(Move(AmntToLower, 0));
    HitPoints = _strtPts;
}

Sequence ActiveProps::Move(float height, float pauseAfter)
{
    // The goal is relative to where the prop is now, so a rise must follow a finished sink to
    // bring it back to its old height.
    const Vec3 goal = Object().LocalPosition() + kUp * height;
    co_await MoveLinearly(&Object(), goal, ActionSpeed);
    // This is set after the movement, so the pause counts from the moment the prop is down.
    _cycleWait = pauseAfter;
}

Sequence ActiveProps::Shake(float totalShakeDuration, float decreasePoint, bool objectIs2D)
{
    // Equal values are refused too, and the prop then doesn't shake at all.
    if (decreasePoint >= totalShakeDuration) {
        BF_Logger::LogError("decreasePoint must be less than totalShakeDuration...Exiting");
        co_return;
    }
    Random& random = Random::Shared();
    const Vec3 axis = objectIs2D ? kForward : Normalized(Vec3(1));
    for (float seconds = 0; seconds < 2 * decreasePoint; seconds += Time::Delta()) {
        // With a decrease point of 0.625, the strength is 1 up to there, 0.5 at about 0.94 seconds
        // and 0 at 1.25.
        const float strength = Clamp01(2 - seconds / decreasePoint);
        // Each frame turns from the resting rotation, not the last one, so the random angles don't
        // add up to a drift.
        Object().SetLocalRotation(_strtRot * AngleAxis(random.Range(-ShakeAmnt, ShakeAmnt) * strength, axis));
        if (objectIs2D)
            Object().SetPosition(_strtPos + Vec3(random.InsideUnitCircle(), 0) * kShakeJitter * strength);
        co_await NextFrame();
    }
    Object().SetLocalRotation(_strtRot);
    if (objectIs2D)
        Object().SetPosition(_strtPos);
}

void ActiveProps::SetShieldStats(Ref<SceneObject> ownerObj, int strtLvl, int ptsPerLvl)
{
    // Only 1 and 2 are taken as given; any other level, 0 or 5 for instance, means a full shield
    // of three.
    const int level = strtLvl == 1 || strtLvl == 2 ? strtLvl : kShieldLevels;
    // Without points per level, the prop's original hits are split: 100 gives 33 a level, so level
    // 2 starts with 66. The minimum of 1 keeps a shield with fewer than three hits from starting
    // at 0.
    Shield_PtsPerLvl = ptsPerLvl > 0 ? ptsPerLvl : std::max(_strtPts / kShieldLevels, 1);
    HitPoints = level * Shield_PtsPerLvl;
    Owner = std::move(ownerObj);
    SetShieldIndicator();
}

void ActiveProps::SetShieldIndicator()
{
    // At 33 a level, 1 to 33 hits show level 1, 34 to 66 level 2, and more level 3. An empty
    // shield still gives 1, which keeps the colour index in range.
    const int level = 1 + (HitPoints > Shield_PtsPerLvl) + (HitPoints > 2 * Shield_PtsPerLvl);
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetInt("ShieldCharge", level);
    else if (const Ref<ParticleSystem> glow = Object().GetComponentInChildren<ParticleSystem>())
        glow->mStartColor = kShieldColors[level - 1];
}

} // namespace game
