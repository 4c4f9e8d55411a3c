/*
 * Handles the ways in which targets strike or eject players. Ordinary targets are asked for their
 * attack by the players' zone, which then calls SetTargetAtk; runners move themselves each fixed
 * step and strike on reaching their goal. Both paths check DidAtkPlr, so a target that has struck
 * does not strike again. Separately, QueueEject gathers players whose hits eject them, and one
 * sequence sends those ejects together after a wind-up.
 */
#include "game/playfield/targets/TargetMain.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ObjectTweens.h"
#include "game/app/SoundManager.h"
#include "game/match/PlayManager.h"
#include "game/online/services/NetworkEffectManager.h"
#include "game/playfield/paths/PlayerAreaTarget.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.01f;
/// A runner goes straight for this last stretch, so that it can arrive.
constexpr float kStraightDistance = 0.5f;
constexpr float kEjectWindUpSeconds = 0.5f;

/// What one fixed step adds to a weaving runner's position.
Vec3 Weave(float speed, float seconds)
{
    // At speed 4 the lean is 0.005, so a step adds at most 0.038 and the sway repeats about every
    // 2 seconds. Equal x and y make it a diagonal.
    const float lean = speed * 0.00125f;
    const float sway = (lean + 0.033f) * std::sin(kPi * (speed * 0.25f + lean) * seconds);
    return {sway, sway, 0};
}

} // namespace

TrgAtkType TargetMain::GetTargetAtkType(int& trgAtkPts) const
{
    // A runner strikes when it reaches its goal, for its own damage, so the players' zone leaves it alone.
    const bool strikes = !DidAtkPlr && TrgType != TrgSetTypes::Indy;
    trgAtkPts = strikes ? TrgAtkPts : 0;
    return strikes ? TrgAtkTyp : TrgAtkType::None;
}

void TargetMain::SetTargetAtk()
{
    DidAtkPlr = true;
    TweenPunchScale(Object(), Vec3(0.25f), 0.33f);
    PlayHitPlayerSound();
}

void TargetMain::PlayHitPlayerSound() const
{
    SoundManager::FireCustomEvent(audioEvents::player_speech_hit, nullptr, 0.125f);
    SoundManager::PlaySoundAndForget(StrikeSoundOf(ObstacleType));
}

void TargetMain::AimRunner()
{
    // The goal is looked up once and kept; until it is set, OnFixedUpdate does not move the
    // runner.
    if (!Indy_Dest)
        Indy_Dest = FindPlayerAreaTarget();
    Object().LookAt(Indy_Dest->Position());
}

void TargetMain::OnFixedUpdate()
{
    if (TrgType == TrgSetTypes::Indy && Indy_Dest && !mDestroyed)
        Run();
}

void TargetMain::Run()
{
    const Vec3 goal = Indy_Dest->Position();
    const float distance = glm::distance(Object().Position(), goal);
    if (distance < kArrivalDistance) {
        EndTarget();
        if (!DidAtkPlr) {
            SetTargetAtk();
            // The damage lowers the score whichever sign it was set with: 50 and -50 both arrive
            // as -50.
            PlayManager::Instance->HitPlayer(-std::abs(Indy_AtkDmg), TrgAtkTyp);
        }
        return;
    }

    // Time spent running is the phase of the weave, so each runner sways from its own start.
    mRunSeconds += Time::Delta();
    Vec3 position = MoveTowards(Object().Position(), goal, Indy_Spd * Time::Delta());
    if (Indy_WaveMve && distance > kStraightDistance)
        position += Weave(Indy_Spd, mRunSeconds);
    Object().SetPosition(position);
}

void TargetMain::QueueEject(std::uint8_t player)
{
    // A player is listed once however many hits land. Someone added during the wind-up joins the
    // batch that is already waiting, without a second sequence or new sounds.
    if (std::ranges::find(hitPlayersToEject, player) == hitPlayersToEject.end())
        hitPlayersToEject.push_back(player);
    if (hitTypeRoutine.IsRunning())
        return;
    hitTypeRoutine = StartSequence(EjectQueuedPlayers());
    if (IsLocalSeat(player)) {
        SoundManager::PlaySoundAndForget(sounds::target_special_bartender_pound);
        SoundManager::FireCustomEvent(audioEvents::vol_bartender_mute_hit);
        SoundManager::FireCustomEvent(audioEvents::vol_bartender_unmute_hit, nullptr, kEjectWindUpSeconds);
    }
}

Sequence TargetMain::EjectQueuedPlayers()
{
    if (const Ref<Animator> animator = Object().GetComponentInChildren<Animator>())
        animator->SetTrigger("hit");
    co_await Seconds(kEjectWindUpSeconds);

    PlayManager& match = *PlayManager::Instance;
    match.ShakeCamera();
    // Raised before the effects go out, because PlayEjectAnimation reads it to tell a target's
    // eject from others.
    TargetManager::Instance->AtkEffect = true;
    // The queue is emptied before the effects are sent, so players hit afterwards go into a new
    // batch.
    for (const std::uint8_t player : std::exchange(hitPlayersToEject, {})) {
        NetworkEffectManager::Instance()->PlayEffectNetworked(NetworkEffectManager::kEjectEffect, {},
                                                              std::uint8_t(match.GetPlayerPos(player)));
    }
}

} // namespace game
