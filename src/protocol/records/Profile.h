/*
 * Carries a player's statistics, past placements and the totals per kind of cosmetic. The record
 * for another player inherits all that and adds a name and the cosmetics worn, while the detailed
 * record pairs the statistics with a whole PlayerResponse.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

// Statistics travel as a list, so a reader searches for the key, and a new statistic needs no new
// field.
struct PlayerStat {
    std::string key;
    std::int64_t value = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerStat, (), (key, value))

/// Each maximum says how many items of that kind exist.
struct PlayerProfileResponse {
    std::vector<PlayerStat> playerStats;
    std::vector<std::int32_t> matchPlacementHistory;
    std::int32_t skinsMax = 0;
    std::int32_t outfitsMax = 0;
    std::int32_t titlesMax = 0;
    std::int32_t bannersMax = 0;
    std::int32_t portalsMax = 0;
    std::int32_t blastersMax = 0;
    std::int32_t emojisMax = 0;
    std::int32_t emotesMax = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileResponse, (),
                      (playerStats, matchPlacementHistory, skinsMax, outfitsMax, titlesMax, bannersMax, portalsMax,
                       blastersMax, emojisMax, emotesMax))

struct OtherPlayerProfileRequest {
    std::int64_t lifeId = 0;
};
BOOST_DESCRIBE_STRUCT(OtherPlayerProfileRequest, (), (lifeId))

struct OtherPlayerProfileResponse : PlayerProfileResponse {
    std::string playerName;
    std::int32_t skin = 0;
    std::int32_t outfit = 0;
    std::int32_t title = 0;
    std::int32_t banner = 0;
    std::int32_t portal = 0;
    std::int32_t blaster = 0;
};
// Naming the base here is what lets reflection reach the inherited members. With an empty base
// list, playerStats, the placements and the maxima would be missed.
BOOST_DESCRIBE_STRUCT(OtherPlayerProfileResponse, (PlayerProfileResponse),
                      (playerName, skin, outfit, title, banner, portal, blaster))

struct DetailedProfileResponse {
    PlayerResponse playerResponse;
    std::vector<PlayerStat> playerStats;
};
BOOST_DESCRIBE_STRUCT(DetailedProfileResponse, (), (playerResponse, playerStats))

} // namespace protocol
