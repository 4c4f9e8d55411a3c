/*
 * Carries the report of a watched advertisement, with its type, the device and the bonus amounts,
 * and the answer, which states the coins and stars awarded separately from the player record
 * beside them.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <string>

namespace protocol {

struct WatchedAdRequest {
    BFM_Enums::AD_TYPE adTypeId = BFM_Enums::AD_TYPE::RewardSC;
    std::string uniqueDeviceId;
    std::int32_t scBonus = 0;
    std::int32_t starsBonus = 0;
};
BOOST_DESCRIBE_STRUCT(WatchedAdRequest, (), (adTypeId, uniqueDeviceId, scBonus, starsBonus))

struct AdAwardResponse {
    std::int32_t scAwarded = 0;
    std::int32_t starsAwarded = 0;
    PlayerResponse playerResponse;
};
BOOST_DESCRIBE_STRUCT(AdAwardResponse, (), (scAwarded, starsAwarded, playerResponse))

} // namespace protocol
