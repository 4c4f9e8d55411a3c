#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

enum class FriendRequestStatus { BLOCKED, DECLINED, ACCEPTED, SENT, RECEIVED };
BOOST_DESCRIBE_ENUM(FriendRequestStatus, BLOCKED, DECLINED, ACCEPTED, SENT, RECEIVED)

struct PlayerLoadout {
    std::int32_t bannerIndex = 0;
    std::int32_t titleIndex = 0;
    engine::Nullable<std::string> nicknameString;
};
BOOST_DESCRIBE_STRUCT(PlayerLoadout, (), (bannerIndex, titleIndex, nicknameString))

/// A player in a friend list, and the body of the friend calls.
struct FriendBase {
    std::int64_t lifeId = 0;
    FriendRequestStatus statusId = FriendRequestStatus::BLOCKED;
    engine::Nullable<PlayerLoadout> loadout;
};
BOOST_DESCRIBE_STRUCT(FriendBase, (), (lifeId, statusId, loadout))

/// A list that is absent leaves the client's own as it is.
struct FriendResponse {
    std::int64_t myLifeId = 0;
    engine::Nullable<std::vector<FriendBase>> friends;
    engine::Nullable<std::vector<FriendBase>> blocked;
    engine::Nullable<std::vector<FriendBase>> pending;
};
BOOST_DESCRIBE_STRUCT(FriendResponse, (), (myLifeId, friends, blocked, pending))

struct FriendInvite {
    std::int64_t lifeId = 0;
    std::string joinCode;
};
BOOST_DESCRIBE_STRUCT(FriendInvite, (), (lifeId, joinCode))

} // namespace protocol
