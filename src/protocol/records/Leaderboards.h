/*
 * Holds one leaderboard with its period and its rows.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/UnixTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct LeaderboardRow {
    std::int64_t lifeId = 0;
    std::int32_t rank = 0;
    std::int32_t totalWins = 0;
    std::string nickname;
    std::int32_t title = 0;
    std::int32_t banner = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRow, (), (lifeId, rank, totalWins, nickname, title, banner))

struct LeaderboardResponse {
    // The asking player's own id, which can be matched against each row's lifeId to find that
    // player's place, if listed.
    std::int64_t myLifeId = 0;
    UnixTime startAt;
    UnixTime endAt;
    std::vector<LeaderboardRow> leaderboardRows;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResponse, (), (myLifeId, startAt, endAt, leaderboardRows))

} // namespace protocol
