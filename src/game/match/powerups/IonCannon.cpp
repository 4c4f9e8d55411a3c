/*
 * Plays one firing as a timed sequence that ends by destroying its own object: 2.25 seconds of
 * charging, six blasts half a second apart, then a second for the exit animation. `Init` is the
 * way in for both cases, at creation without a seat and again when the effect is played for a
 * remote seat.
 */
#include "game/match/powerups/IonCannon.h"

#include "engine/animation/Animator.h"
#include "engine/device/Haptics.h"
#include "game/app/BF_Logger.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/PlayManager.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/weapons/ShotBehavior.h"

namespace game {

REGISTER_COMPONENT(IonCannon)

namespace {

constexpr float kChargeSeconds = 2.25f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kExitSeconds = 1;

} // namespace

void IonCannon::Init(std::uint8_t aPlayerNumber)
{
    TargetManager::Instance->StopHotStreak(aPlayerNumber);
    // Creation has already started a firing for no seat; left running, it would blast alongside
    // the new one and destroy the object early.
    StopAllSequences();
    StartSequence(Fire(aPlayerNumber));
}

Sequence IonCannon::Fire(std::uint8_t playerNumber)
{
    const Ref<ShotBehavior> beam = GetComponent<ShotBehavior>();
    beam->Init(BF_AssetServer::Instance()->WeaponDatabase->GetWeaponByType(BFM_Enums::WeaponType::IonCannon),
               Object().Position(), playerNumber);
    beam->SetEnabled(false);
    Object().SetLocalRotation(kNoRotation);
    co_await Seconds(kChargeSeconds);

    // One call covers the whole volley, 6 * 0.5 = 3 seconds, and ends with the loop.
    if (IsLocalSeat(playerNumber) && Haptics::Get().MeetsAdvancedRequirements())
        PlayManager::Instance->PlayHapticConstant(1, 1, kPulses * kPulseSeconds);
    StatsController::IncrementStat(BFM_Enums::Stat::IonCannonsUsed, playerNumber);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        beam->DoAOEAndCollisionEffect();
        co_await Seconds(kPulseSeconds);
    }

    BF_Logger::LogDebug("Kill ION Cannon Effect <<<<<<<<<<");
    GetComponent<Animator>()->SetTrigger("doExit");
    Destroy(Object(), kExitSeconds);
}

} // namespace game
