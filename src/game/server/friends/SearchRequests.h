#pragma once

#include "game/Prelude.h"

namespace game {

enum class FriendSearchType { NICKNAME, PLAYER_ID };
BOOST_DESCRIBE_ENUM(FriendSearchType, NICKNAME, PLAYER_ID)

/// A nickname matches exactly or by its beginning.
struct PlayerSearchRequest {
    std::string searchValue;
    FriendSearchType searchType = FriendSearchType::NICKNAME;
};

struct NicknameSearchRequest {
    std::vector<std::int64_t> lifeIds;
};

} // namespace game
