/*
 * The host draws a power-up from weighted tables, by round and placement, and sends it to the
 * peers, where Activate hands it to the match at the position that peer recorded.
 * AwardRandomPowerup must therefore run on each peer before the award arrives. EjectPwrUpStatus
 * limits the drawing of ejects, while mEjectHolders remembers which seats may still spend one.
 */
#include "game/online/services/NetworkRandomPowerupManager.h"

#include "game/app/BF_Logger.h"
#include "game/match/PlayManager.h"
#include "game/online/services/NetworkScorePlacement.h"
#include "game/playfield/targets/TargetMain.h"

namespace game {
namespace {

using Powerup = BFM_Enums::Powerup;

/// Of a hundred ejects that are swapped out, this many become a big shot and the rest an uzi.
constexpr int kBigShotsInHundred = 51;

} // namespace

REGISTER_COMPONENT(NetworkRandomPowerupManager)

void NetworkRandomPowerupManager::AwardRandomPowerup(const TargetMain* aTarget, std::uint8_t aPlayerNumber,
                                                     int aRoundNumber)
{
    // The award message carries no position, so guests record theirs here as well. A null target
    // gives the origin.
    mPowerupLocation = aTarget ? aTarget->Object().Position() : Vec3(0);
    if (IsHost())
        AwardPowerupClientRpc(std::uint8_t(Draw(aPlayerNumber, aRoundNumber)), aPlayerNumber);
}

void NetworkRandomPowerupManager::DebugAwardPowerup(std::uint8_t aPowerup, std::uint8_t aPlayerNumber)
{
    AwardPowerupClientRpc(aPowerup, aPlayerNumber);
}

Powerup NetworkRandomPowerupManager::Draw(std::uint8_t aPlayerNumber, int aRoundNumber)
{
    // With three tables, round 1 uses index 1 and round 5 uses index 2, the last.
    const std::size_t round = std::min<std::size_t>(aRoundNumber, mRandomChances.size() - 1);
    const std::vector<PowerupChanceList>& byPlacement = mRandomChances.at(round).PlayerList;
    // Placements count from 1, hence the - 1 below. With four lists, placement 6 is lowered to 4
    // and reads index 3.
    std::size_t placement = NetworkScorePlacement::GetPlacement(aPlayerNumber);
    if (placement > byPlacement.size()) {
        BF_Logger::LogWarning("AwardRandomPowerup unable to find placement {}", placement);
        placement = byPlacement.size();
    }

    const Powerup drawn = PickPowerup(byPlacement.at(placement - 1).PowerupChances, Random::Shared().NextFloat());
    // The exchange runs only when an eject was drawn: the first one sets the flag and is returned,
    // and later ones are swapped until the flag is cleared.
    if (drawn != Powerup::EjectPlayer || !std::exchange(EjectPwrUpStatus, true))
        return drawn;
    Log::Info("$$_Debug Swapped Out Eject PwrUp");
    return Random::Shared().Range(0, 100) < kBigShotsInHundred ? Powerup::WeaponBigShot : Powerup::WeaponUzi;
}

void NetworkRandomPowerupManager::Activate(std::uint8_t aPowerup, std::uint8_t aPlayerNumber)
{
    const auto powerup = Powerup(aPowerup);
    if (powerup > Powerup::EjectPlayer || !IsSeatNumber(aPlayerNumber))
        throw DataError("the award is out of range");
    PlayManager& match = *PlayManager::Instance;
    // While TovinSet is on, an award of any kind makes its seat a holder. Holders form a set, so
    // two awards to a seat can be spent only once.
    if (powerup == Powerup::EjectPlayer || match.TovinSet)
        mEjectHolders.insert(aPlayerNumber);
    match.AwardPowerup(powerup, aPlayerNumber, mPowerupLocation);
}

void NetworkRandomPowerupManager::SetEjectStatus(bool status)
{
    EjectPwrUpStatus = status;
}

bool NetworkRandomPowerupManager::SpendEjectAward(std::uint8_t aPlayerNumber)
{
    return mEjectHolders.erase(aPlayerNumber) > 0;
}

void NetworkRandomPowerupManager::RevokeEjectAwards()
{
    mEjectHolders.clear();
    EjectPwrUpStatus = false;
}

void NetworkRandomPowerupManager::Validate() const
{
    if (mRandomChances.empty())
        throw DataError("randomChances needs the table of at least one round");
}

} // namespace game
