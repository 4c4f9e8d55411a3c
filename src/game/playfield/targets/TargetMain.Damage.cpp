/*
 * Takes a target from a hit to its removal. TakeDamage scores and shows the hit, then either
 * wobbles the target or calls Defeat, which starts XTarget to finish it after the death delay. A
 * target without a network sync is removed directly; otherwise the peer controlling the killer
 * removes its own copy and requests the kill, and other peers wait for the response. mFalling
 * marks a beaten target that is still waiting, mDestroyed one that has been removed.
 */
#include "game/playfield/targets/TargetMain.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/physics/RigidBody.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"
#include "game/playfield/targets/ToppleEffect.h"

namespace game {
namespace {

using BreakEffect = BFM_Enums::TargetBreakEffect;

constexpr float kEffectSeconds = 1;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kEggDelaySeconds = 0.25f;

void PlayIfAny(std::string_view sound)
{
    if (!sound.empty())
        SoundManager::PlaySoundAndForget(sound);
}

bool IsControlledHere(std::uint8_t player)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    return session && session->IsPlayerOwnerOfPlayer(player);
}

void CountKill(BFM_Enums::ObstalceType kind, std::uint8_t player)
{
    if (!PlayManager::Instance->TovinSet)
        StatsController::IncrementStat(BFM_Enums::Stat::EnemiesDestroyed, player);
    // Kinds without a statistic of their own add nothing here.
    if (const auto stat = KillStatOf(kind))
        StatsController::IncrementStat(*stat, player);
}

} // namespace

void TargetMain::PlayHitSound(ObstalceType kind)
{
    PlayIfAny(SoundsOf(kind).hit);
}

void TargetMain::PlayDefeatedSound(ObstalceType kind)
{
    PlayHitSound(kind);
    PlayIfAny(SoundsOf(kind).defeat);
}

void TargetMain::TakeDamage(TargetHit hit)
{
    if (Shielded || !IsHitable())
        return;
    // A hit makes this kind hop and loses its fatal flag, so only attack points can wear it down.
    if (TrgType == TrgSetTypes::YoYo) {
        Hop();
        hit.fatalHit = false;
    }

    const std::uint8_t player = hit.aOwnerPlayerNumber;
    const bool falling = mFalling;
    // Stops at zero: 3 points less 5 leave 0, which counts as beaten below.
    curHitPoints = hit.fatalHit ? 0 : std::max(curHitPoints - hit.atkPts, 0);
    // A target that is falling was paid for and counted when it was beaten.
    const int bonus = falling ? 0 : curHitPoints == 0 ? hit.killBonus : std::max(hit.layerBonus, 0);
    // The multiplier applies to the hit's value and not to the bonus. Hits on a falling target
    // still earn that value, with no bonus.
    PlayManager::Instance->HitTarget(MultipliedValue(hit.atkVal, valueMult) + bonus, player, hit.impactPt,
                                     hit.hotStreak, ExtraBreakEffect != BreakEffect::None);
    ShowHit(hit);
    // Queued only on the peer that controls the shooter, since the eject effect is then sent over
    // the network; queuing it on every peer would repeat it.
    if (TrgHitType == game::TrgHitType::HitAndEject && IsControlledHere(player))
        QueueEject(player);
    if (hit.sectionDestroyed)
        hit.sectionObj->SetActive(false);

    if (curHitPoints > 0)
        HitFlash();
    else
        Defeat(player);
    // Counted for each accepted hit, including those on a falling target, unlike the kill
    // statistics.
    for (const BFM_Enums::Stat stat : HitStatsOf(ObstacleType))
        StatsController::IncrementStat(stat, player);
}

void TargetMain::ShowHit(const TargetHit& hit)
{
    ShowEffect(HitEffect, hit.impactPt, Object().Rotation(), kEffectSeconds);
    // The effect above appears for everyone, but the sound and the score display are for the
    // shooter's own device.
    if (!IsLocalSeat(hit.aOwnerPlayerNumber))
        return;
    if (HitEffect)
        PlayHitSound(ObstacleType);
    // The text is built only when someone listens.
    if (CentralDispatch::OnDebugObjectScoreDisplay.Count() > 0) {
        CentralDispatch::OnDebugObjectScoreDisplay.Raise(
            fmt::format("{} damage to {} -> {}", hit.atkPts, Name(), hit.sectionObj->Name()));
    }
}

void TargetMain::HitFlash()
{
    // Ends a wobble still in progress, so that rapid hits do not shake the target from an already
    // turned pose.
    CompleteTweens(Object());
    TweenShakeRotation(Object(), kWobbleSeconds, {.strength = {0, HitShakeStrength, 0}, .randomness = 0}).Unscaled();
}

void TargetMain::Defeat(std::uint8_t player)
{
    // A hit while the target falls asks for the kill again, since this peer may not have asked yet and the host
    // answers only the first request; but the kill is cheered and counted once.
    if (!mFalling) {
        if (IsLocalSeat(player))
            PlayDefeatedSound(ObstacleType);
        CountKill(ObstacleType, player);
    }
    // mFalling is raised only together with the sequence. On an inactive target it stays down, so
    // that target is not left marked as waiting for a removal that was never started.
    if (IsActiveAndEnabled()) {
        mFalling = true;
        StartSequence(XTarget(DeathDelay, player));
    } else {
        BF_Logger::LogDebug("TargetMain:TakeDamage| Cannot start XTarget while {} is inactive", Name());
    }
}

Sequence TargetMain::XTarget(float delay, std::uint8_t player)
{
    if (delay > 0)
        co_await Seconds(delay);
    if (!mNetworkTargetSync) {
        // Repeated hits may have started several of these sequences; the check lets the first one
        // remove the target and raise its events once.
        if (!mDestroyed)
            KillFromNetworkSyncResponse(player);
    } else if (IsControlledHere(player)) {
        // The shooter's peer does not wait for the answer. If KillFromNetworkSyncResponse runs
        // here later, DestroyLocal returns at once and only the extra kill effect is added.
        DestroyLocal();
        mNetworkTargetSync->KillFromNetworkSyncRequest(player);
    }
}

void TargetMain::KillFromNetworkSyncResponse(std::uint8_t aPlayerNumberThatKilledIt)
{
    DestroyLocal();
    DoExtraKillEffect(aPlayerNumberThatKilledIt);
}

void TargetMain::DestroyLocal()
{
    // Several paths lead here; setting the flag while reading it makes the rest run once.
    if (std::exchange(mDestroyed, true))
        return;
    // Killed before it ever ran here, it must still draw for the egg what the other peers drew.
    RollOnce();
    // Frees the slot for a new child before this target is turned off.
    LeaveSlot();

    if (const Ref<SceneObject> effect =
            ShowEffect(KillEffect, Object().Position(), Object().Rotation(), kEffectSeconds)) {
        // The look is taken from the target while it is still switched on.
        if (const Ref<ToppleEffect> topple = effect->GetComponent<ToppleEffect>())
            topple->TakeLookOf(Object());
    }

    const bool isBox = ExtraBreakEffect == BreakEffect::RandomPowerup;
    if (const Ref<Animator> animator = GetComponent<Animator>(); animator && isBox)
        animator->SetTrigger("doExit");
    // Boxes play their exit animation and targets with a body stay for DeathDelay; the others
    // vanish at once.
    if (isBox || GetComponent<RigidBody>())
        CallAfter(DeathDelay, &TargetMain::TurnTargetOff);
    else
        TurnTargetOff();

    // A chance of zero skips the roll altogether, so no value is drawn for it.
    if (Egg_ChanceOf > 0 && Roll(Egg_ChanceOf)) {
        CallAfter(kEggDelaySeconds, &TargetMain::DropEgg);
        SoundManager::PlaySoundAndForget(sounds::target_spawn_egg);
    }
}

void TargetMain::DropEgg()
{
    TargetManager& registry = *TargetManager::Instance;
    // Whether the egg is a penalty is rolled only after the egg itself was decided in
    // DestroyLocal.
    const auto kind = Roll(Egg_ChanceOfPenalty) ? Targets_Specialty::Egg_Putrid : Targets_Specialty::Egg_Golden;
    if (const Ref<SceneObject> original = registry.TemplateOf(kind)) {
        const Ref<SceneObject> egg = Instantiate(original.Get(), Object().Position(), kNoRotation);
        egg->SetActive(true);
        // Registered with the manager like other targets, since it is made here and not by the
        // manager.
        registry.AddTarget(egg);
    }
}

void TargetMain::DoExtraKillEffect(std::uint8_t player)
{
    if (ExtraBreakEffect != BreakEffect::None)
        PlayManager::Instance->TargetBreakWithEffect(this, ExtraBreakEffect, player);
    // Raised after any break effect, and also for targets that have none, with the seat that made
    // the kill.
    mDestroyEvent.Raise(player);
}

} // namespace game
