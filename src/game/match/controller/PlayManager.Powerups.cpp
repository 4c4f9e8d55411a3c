/*
 * Turns a broken target into a power-up and carries out its effect. TargetBreakWithEffect checks
 * the grab and asks for a random award; AwardPowerup starts the sequence that applies one. What
 * happens then depends on the seat: the local player gets a button or a sound, while a bot acts at
 * once. Weapons are equipped after a short delay, and the other kinds have their own Award method.
 */
#include "game/match/PlayManager.h"
#include "game/app/SoundManager.h"
#include "game/match/arena/GameAreaController.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/InGameUI.h"
#include "game/match/powerups/IonCannon.h"
#include "game/match/powerups/PlayerEject.h"
#include "game/match/powerups/PowerupSpawner.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/services/NetworkEffectManager.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/playfield/seats/Player.h"
#include "game/server/tasks/TaskManager.h"

namespace game {
namespace {

using Powerup = BFM_Enums::Powerup;
using WeaponType = BFM_Enums::WeaponType;

/// The pick-up flies to its player meanwhile.
constexpr float kEquipDelaySeconds = 1.5f;

struct Pickup {
    Powerup powerup;
    const char* effect;
    // Default marks a power-up that equips nothing.
    WeaponType weapon = WeaponType::Default;
};

// Power-ups absent from this table end after their own Award step, without a shared effect or a
// weapon. Magnet is one; it plays its effect itself.
constexpr Pickup kPickups[] = {
    {Powerup::WeaponBigShot, "PR_Pkup_SuperShot_Rocket", WeaponType::BigShot},
    {Powerup::WeaponIceRay, "PR_Pkup_IceShot", WeaponType::IceRay},
    {Powerup::WeaponUzi, "PR_Pkup_MachineGun", WeaponType::Uzi},
    {Powerup::WeaponPierceShot, "PR_Pkup_PierceShot", WeaponType::PierceShot},
    {Powerup::FlameThrower, "PR_Pkup_Flamer", WeaponType::FlameThrower},
    {Powerup::IonCannon, "PR_Pkup_IonCannon"},
    {Powerup::SlimeScreen, "PR_Pkup_Slime"},
    {Powerup::EjectPlayer, "PR_Pkup_Eject"},
};

/// For the two power-ups that wait for a button. It cuts the box's own jingle short.
void PlayArmedSound()
{
    SoundManager::PlaySoundAndForget(sounds::powerup_ion_get);
    SoundManager::FireCustomEvent(audioEvents::stop_powerup_box_get, nullptr, 0.01f);
}

} // namespace

void PlayManager::TargetBreakWithEffect(const TargetMain* aTarget, BFM_Enums::TargetBreakEffect aEffect,
                                        std::uint8_t aPlayerNumber)
{
    if (PowerupAlreadyAwardedToThisPlayer(aPlayerNumber))
        return;
    // The grab is recorded before the effect is looked at, so a target with another effect uses it
    // up too.
    if (const Ref<PowerupSpawner> spawner = mCurrentGameArea->GetPowerupSpawner())
        spawner->PlayerGrabbedPowerup(aPlayerNumber);
    if (aEffect != BFM_Enums::TargetBreakEffect::RandomPowerup)
        return;

    NetworkRandomPowerupManager::Instance()->AwardRandomPowerup(aTarget, aPlayerNumber, GameAreaDx);
    // Tasks and the sound belong to the person at this peer. The statistic below is counted for
    // whichever seat broke the target.
    if (aPlayerNumber == LocalSeat()) {
        TaskManager::AddToTask(TaskType::CollectPowerup);
        TaskManager::AddToTask(TaskType::CollectPowerupSingleRound);
        SoundManager::PlaySoundAndForget(sounds::powerup_box_get);
    }
    StatsController::IncrementStat(BFM_Enums::Stat::PowerupsObtained, aPlayerNumber);
}

bool PlayManager::PowerupAlreadyAwardedToThisPlayer(std::uint8_t aPlayerNumber) const
{
    const Ref<PowerupSpawner> spawner = mCurrentGameArea->GetPowerupSpawner();
    // An arena without a spawner sets no limit, so the answer is then false and the award goes
    // ahead.
    return spawner && !spawner->CanGrabPowerup(aPlayerNumber);
}

void PlayManager::AwardPowerup(Powerup aPowerup, std::uint8_t aPlayerNumber, const Vec3& aPosition)
{
    StartSequence(ActivatePowerUp(aPowerup, aPlayerNumber, aPosition));
}

// The position is taken by value because a sequence can outlive its caller, and a reference could
// then point at something gone.
Sequence PlayManager::ActivatePowerUp(Powerup aPowerup, std::uint8_t aPlayerNumber, Vec3 aPosition)
{
    // While this is set, every award becomes an eject, whatever was drawn.
    if (TovinSet)
        aPowerup = Powerup::EjectPlayer;

    if (aPowerup == Powerup::Magnet)
        AwardMagnet(aPosition, aPlayerNumber);
    else if (aPowerup == Powerup::IonCannon)
        AwardIonCannon(aPlayerNumber);
    else if (aPowerup == Powerup::SlimeScreen)
        AwardSlime(aPlayerNumber);
    else if (aPowerup == Powerup::EjectPlayer)
        AwardEject(aPlayerNumber);

    const Pickup* pickup = std::ranges::find(kPickups, aPowerup, &Pickup::powerup);
    if (pickup == std::end(kPickups))
        co_return;
    // The effect is networked, so only the peer that controls the seat starts it. Otherwise each
    // peer running this sequence would add its own copy.
    if (ControlsSeat(aPlayerNumber))
        NetworkEffectManager::Instance()->PlayEffectNetworked(pickup->effect, aPosition, aPlayerNumber);
    if (pickup->weapon != WeaponType::Default) {
        co_await Seconds(kEquipDelaySeconds);
        // The player is looked up after the wait, not before, so no reference is held across the
        // delay.
        GetPlayerByNumber(aPlayerNumber)->EquipGun(pickup->weapon);
    }
}

void PlayManager::AwardIonCannon(std::uint8_t seat)
{
    if (seat == LocalSeat()) {
        mInGameUI->EnableIonCannon();
        // A bot has no button to press, so the peer that controls it fires straight away. Peers
        // that do not control the seat do nothing here.
        PlayArmedSound();
    } else if (ControlsSeat(seat)) {
        FireIonCannon(seat);
    }
}

void PlayManager::FireIonCannon(std::uint8_t aPlayerNumber)
{
    const Ref<SceneObject> cannon = NetworkEffectManager::Instance()->PlayEffectNetworked(
        "PR_Projectile_IonCannon", mIonCannonPosition->Position(), aPlayerNumber);
    cannon->GetComponent<IonCannon>()->Init(aPlayerNumber);
}

void PlayManager::AwardSlime(std::uint8_t seat)
{
    if (seat == LocalSeat()) {
        SoundManager::PlaySoundAndForget(sounds::powerup_blaster_all_get);
        SoundManager::PlaySoundAndForget(sounds::player_shot_powerup_6_slime);
    } else {
        mInGameUI->PlayScreenSplat();
    }
    for (const Ref<Player>& player : mPlayers) {
        if (player->mPlayerNumber != seat)
            player->PlaySlimeAnimation();
    }
}

void PlayManager::AwardEject(std::uint8_t seat)
{
    if (seat == LocalSeat()) {
        mInGameUI->EnableEjectSystem(true, seat);
        PlayArmedSound();
    } else if (IsBotSeat(seat)) {
        EjectForBot(seat);
    }
}

void PlayManager::EjectForBot(std::uint8_t bot)
{
    PlayerEject& eject = *mPlayerEject->GetComponent<PlayerEject>();
    const std::uint8_t rival = SelectPlayerToEject(bot);
    // SelectPlayerToEject gives 0 when there is no other player. The eject is then called off
    // before an owner is set.
    if (!IsSeatNumber(rival)) {
        eject.KillEjectSystem();
        return;
    }
    eject.OwningPlr = bot;
    // The effect takes the rival's position, not its seat number, so the two must not be swapped.
    EffectEjectPlayer(std::uint8_t(GetPlayerPos(rival)));
}

std::uint8_t PlayManager::SelectPlayerToEject(std::uint8_t ejector) const
{
    Ref<Player> best;
    for (const Ref<Player>& player : mPlayers) {
        // The comparison is strict, so a tie goes to the player listed first. With scores of 300,
        // 500 and 500 and the first player ejecting, the second is chosen. A leader who ejects
        // gets the runner-up.
        if (player->mPlayerNumber != ejector && (!best || player->mScore > best->mScore))
            best = player;
    }
    return best ? best->mPlayerNumber : 0;
}

void PlayManager::EffectEjectPlayer(std::uint8_t aBox)
{
    mInGameUI->EjectPlayer(aBox);
}

void PlayManager::AwardMagnet(const Vec3& aPosition, std::uint8_t aPlayerNumber)
{
    // The player's own count is what TurnPlayerIntoBot may later replace with the synced one; the
    // statistic below is kept apart from it.
    ++GetPlayerByNumber(aPlayerNumber)->mMagnets;
    NetworkEffectManager::Instance()->PlayEffectNetworked("PR_Pkup_Magnet", aPosition, aPlayerNumber);
    StatsController::IncrementStat(BFM_Enums::Stat::MagnetsObtained, aPlayerNumber);
}

} // namespace game
