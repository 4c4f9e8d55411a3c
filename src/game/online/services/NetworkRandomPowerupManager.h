#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/app/BFManagerNetwork.h"
#include "game/online/records/Seats.h"
#include "game/online/services/PowerupChances.h"

#include <set>

namespace game {

class TargetMain;

/// Lets the host draw the power-up of a broken target, by round and by the breaker's placement, and has every peer
/// activate it.
class NetworkRandomPowerupManager final : public BFManagerNetwork<NetworkRandomPowerupManager> {
public:
    /// In round order. The last table also serves any later round.
    std::vector<PowerupChanceRound> mRandomChances;

    /// Every peer calls it; the target may be null, and rounds count from 0.
    void AwardRandomPowerup(const TargetMain* aTarget, std::uint8_t aPlayerNumber, int aRoundNumber);
    /// On the host: awards that power-up with no draw.
    void DebugAwardPowerup(std::uint8_t aPowerup, std::uint8_t aPlayerNumber);

    /// While it is set, no second eject is drawn.
    void SetEjectStatus(bool status);
    bool GetEjectStatus() const { return EjectPwrUpStatus; }
    /// Whether the seat held the eject award, which is then used up.
    bool SpendEjectAward(std::uint8_t aPlayerNumber);
    /// At a round's end: no award that is still held carries over, and none keeps another from being drawn.
    void RevokeEjectAwards();

    void Validate() const override;

private:
    void Init(bool) override { BFManagerNetwork::Init(false); }

    BFM_Enums::Powerup Draw(std::uint8_t aPlayerNumber, int aRoundNumber);
    void Activate(std::uint8_t aPowerup, std::uint8_t aPlayerNumber);

    ClientCall<std::uint8_t, std::uint8_t> AwardPowerupClientRpc{this, 1887139923,
                                                                 &NetworkRandomPowerupManager::Activate};

    /// Where this peer saw the last power-up target break.
    Vec3 mPowerupLocation{};
    bool EjectPwrUpStatus = false;
    /// An award outlasts the flag, which the end of any flight clears.
    std::set<std::uint8_t> mEjectHolders;
};
BOOST_DESCRIBE_STRUCT(NetworkRandomPowerupManager, (NetworkComponent), (mRandomChances, SetEjectStatus))

} // namespace game
