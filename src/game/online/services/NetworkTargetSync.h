#pragma once

#include "game/Prelude.h"

namespace game {

/// A target's part in deciding who killed it; keep one as a member. The host grants the first request, and only its
/// answer runs the callback, on every peer.
class NetworkTargetSync final : public Tracked {
public:
    /// The id must mean the same target on every peer. A kill that arrived early is applied before this returns. The
    /// callback gets the killer's player number; like any, it needs its owner alive, so a target that has fallen
    /// locally must linger until the answer, or name another owner.
    void Init(std::uint16_t id, Callback<std::uint8_t> aKilledByPlayerCallback);
    /// The target stays alive until the answer.
    void KillFromNetworkSyncRequest(std::uint8_t aPlayerNumberThatKilledIt);
    void KillFromNetworkSyncResponse(std::uint8_t aPlayerNumberThatKilledIt);
    /// Out of play with nobody's kill, as a box that was not taken in time: the host grants it to nobody after this.
    void Withdraw();
    void AssignId(std::uint16_t id) { mId = id; }

    std::uint16_t GetId() const { return mId; }
    bool IsTargetAlive() const { return mIsAlive; }

private:
    friend class NetworkTargetSyncController;

    std::uint16_t mId = 0;
    bool mIsAlive = false;
    Callback<std::uint8_t> mKilledByPlayerCallback;
};

} // namespace game
