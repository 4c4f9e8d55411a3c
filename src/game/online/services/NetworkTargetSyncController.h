#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "game/online/services/NetworkTargetSync.h"

#include <set>

namespace game {

class GameAreaController;

/// Knows the targets of a game area by their ids, and lets the host decide who killed each.
class NetworkTargetSyncController final : public NetworkComponent {
public:
    /// At the start of each game area: no id and no kill carries over.
    static void InitTargetAreaSyncers(const GameAreaController* aGameArea);
    static void AddTargetSyncer(NetworkTargetSync& aTarget);
    static void TargetKilled(const NetworkTargetSync& aTarget, std::uint8_t aPlayerNumberThatKilledIt);
    /// A guest that runs behind may still shoot it, and get nothing.
    static void TargetWithdrawn(const NetworkTargetSync& aTarget);

private:
    struct Syncer {
        Ref<NetworkTargetSync> record;
        /// A copy, since the answer may come after the record is gone.
        Callback<std::uint8_t> onKilled;
    };

    void OnCreate() override { mInstance = this; }

    void Arbitrate(ClientId sender, std::uint16_t aTargetId, std::uint8_t aPlayerNumberThatKilledIt);
    void KillTarget(std::uint16_t aTargetId, std::uint8_t aPlayerNumberThatKilledIt);

    ServerCall<std::uint16_t, std::uint8_t> TargetKilledServerRpc{this, 832493154,
                                                                  &NetworkTargetSyncController::Arbitrate};
    ClientCall<std::uint16_t, std::uint8_t> TargetKilledTargetClientRpc{this, 1614480755,
                                                                        &NetworkTargetSyncController::KillTarget};

    static inline Ref<NetworkTargetSyncController> mInstance;

    std::map<std::uint16_t, Syncer> mNetworkSyncers;
    /// Kills, with their killers, of targets that this peer has yet to register.
    std::map<std::uint16_t, std::uint8_t> mKilledTargetsNotSpawned;
    /// On the host: granted at once, whereas the answer runs with the next deliveries, or out of play unwon.
    std::set<std::uint16_t> mGrantedIds;
};
BOOST_DESCRIBE_STRUCT(NetworkTargetSyncController, (NetworkComponent), ())

} // namespace game
