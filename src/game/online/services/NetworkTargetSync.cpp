/*
 * Passes a target's registration, kill requests and withdrawal to the shared controller, and runs
 * the target's callback when the controller answers.
 */
#include "game/online/services/NetworkTargetSync.h"

#include "game/online/services/NetworkTargetSyncController.h"

namespace game {

void NetworkTargetSync::Init(std::uint16_t id, Callback<std::uint8_t> aKilledByPlayerCallback)
{
    AssignId(id);
    mIsAlive = true;
    mKilledByPlayerCallback = std::move(aKilledByPlayerCallback);
    // Registration comes last because it can deliver an early kill at once, which needs the
    // callback and must not have its cleared alive flag set again.
    NetworkTargetSyncController::AddTargetSyncer(*this);
}

void NetworkTargetSync::KillFromNetworkSyncRequest(std::uint8_t aPlayerNumberThatKilledIt)
{
    NetworkTargetSyncController::TargetKilled(*this, aPlayerNumberThatKilledIt);
}

void NetworkTargetSync::Withdraw()
{
    mIsAlive = false;
    NetworkTargetSyncController::TargetWithdrawn(*this);
}

void NetworkTargetSync::KillFromNetworkSyncResponse(std::uint8_t aPlayerNumberThatKilledIt)
{
    mIsAlive = false;
    mKilledByPlayerCallback(aPlayerNumberThatKilledIt);
}

} // namespace game
