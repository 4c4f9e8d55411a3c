/*
 * Maps target ids to targets and settles each kill on the host. A request travels from
 * TargetKilled to Arbitrate on the host, which grants an id once and broadcasts the killer to
 * KillTarget. Kills and registrations may arrive in either order, so a kill for an unknown id is
 * kept until AddTargetSyncer finds it.
 */
#include "game/online/services/NetworkTargetSyncController.h"

#include "game/app/BF_Logger.h"
#include "game/online/session/ZRNetworkSceneManager.h"

namespace game {

REGISTER_COMPONENT(NetworkTargetSyncController)

void NetworkTargetSyncController::InitTargetAreaSyncers(const GameAreaController*)
{
    // Ids are used again in the next area: a leftover grant would refuse a new target's kill, and
    // a leftover early kill would fell it on registration.
    NetworkTargetSyncController& self = *mInstance;
    self.mNetworkSyncers.clear();
    self.mKilledTargetsNotSpawned.clear();
    self.mGrantedIds.clear();
}

void NetworkTargetSyncController::AddTargetSyncer(NetworkTargetSync& aTarget)
{
    NetworkTargetSyncController& self = *mInstance;
    const std::uint16_t id = aTarget.GetId();
    // Ids mean the same target on every peer, so a second claim to one is a fault: the first keeps it.
    if (!self.mNetworkSyncers.try_emplace(id, Syncer{&aTarget, aTarget.mKilledByPlayerCallback}).second) {
        BF_Logger::LogError("NetworkTargetSyncController:AddTargetSyncer| target id {} is taken; the later target is "
                            "not synchronised",
                            id);
        return;
    }
    // The entry is already in the map, so KillTarget finds it and does not store the kill again.
    if (const auto early = self.mKilledTargetsNotSpawned.extract(id))
        self.KillTarget(id, early.mapped());
}

void NetworkTargetSyncController::TargetKilled(const NetworkTargetSync& aTarget, std::uint8_t aPlayerNumberThatKilledIt)
{
    const NetworkTargetSyncController& self = *mInstance;
    // A target left over from the last area holds an id that now means another.
    const auto syncer = self.mNetworkSyncers.find(aTarget.GetId());
    if (syncer != self.mNetworkSyncers.end() && syncer->second.record == &aTarget)
        self.TargetKilledServerRpc(aTarget.GetId(), aPlayerNumberThatKilledIt);
}

void NetworkTargetSyncController::TargetWithdrawn(const NetworkTargetSync& aTarget)
{
    if (!mInstance)
        return;
    NetworkTargetSyncController& self = *mInstance;
    const auto syncer = self.mNetworkSyncers.find(aTarget.GetId());
    // Marking the id as granted, without an announcement, makes the insert in Arbitrate fail for
    // later requests.
    if (syncer != self.mNetworkSyncers.end() && syncer->second.record == &aTarget)
        self.mGrantedIds.insert(aTarget.GetId());
}

void NetworkTargetSyncController::Arbitrate(ClientId sender, std::uint16_t aTargetId,
                                            std::uint8_t aPlayerNumberThatKilledIt)
{
    // The seat is checked before the insert, so a claim for a seat that the sender does not
    // control leaves the id free for a valid one.
    if (ZRNetworkSceneManager::Instance()->DoesClientControlSeat(sender, aPlayerNumberThatKilledIt) &&
        mGrantedIds.insert(aTargetId).second)
        TargetKilledTargetClientRpc(aTargetId, aPlayerNumberThatKilledIt);
}

void NetworkTargetSyncController::KillTarget(std::uint16_t aTargetId, std::uint8_t aPlayerNumberThatKilledIt)
{
    if (!IsSeatNumber(aPlayerNumberThatKilledIt))
        throw DataError("the killer is no seat");
    // An unregistered target keeps its first recorded killer. A registered one answers through its
    // record, or through the copied callback once the record is gone.
    const auto found = mNetworkSyncers.find(aTargetId);
    if (found == mNetworkSyncers.end())
        mKilledTargetsNotSpawned.try_emplace(aTargetId, aPlayerNumberThatKilledIt);
    else if (found->second.record)
        found->second.record->KillFromNetworkSyncResponse(aPlayerNumberThatKilledIt);
    else
        found->second.onKilled(aPlayerNumberThatKilledIt);
}

} // namespace game
