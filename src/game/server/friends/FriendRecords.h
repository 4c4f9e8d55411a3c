#pragma once

#include "game/Prelude.h"
#include "protocol/UnixTime.h"
#include "protocol/records/Friends.h"

namespace game {

/// A search hit that the player can add.
struct PotentialFriend : FriendBase {
    std::string playerId;
    bool addSent = false;
};
BOOST_DESCRIBE_STRUCT(PotentialFriend, (FriendBase), (playerId, addSent))

// The fuller forms of a list's entries. The lists of a `FriendResponse` are read as plain `FriendBase`.

struct RequestFriend : FriendBase {
    std::int64_t friendLifeId = 0;
    UnixTime validOn;
    UnixTime validUntil;
};
BOOST_DESCRIBE_STRUCT(RequestFriend, (FriendBase), (friendLifeId, validOn, validUntil))

struct PendingFriend : RequestFriend {
    int id = 0;

    FriendRequestStatus status() const { return statusId; }
};
BOOST_DESCRIBE_STRUCT(PendingFriend, (RequestFriend), (id))

struct BlockedFriend : RequestFriend {
    bool unblockSent = false;
};
BOOST_DESCRIBE_STRUCT(BlockedFriend, (RequestFriend), (unblockSent))

struct ConnectedFriend : FriendBase {
    int totalWon = 0;
    int totalLost = 0;
    int streak = 0;
};
BOOST_DESCRIBE_STRUCT(ConnectedFriend, (FriendBase), (totalWon, totalLost, streak))

} // namespace game
