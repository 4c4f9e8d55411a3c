/*
 * Carries the player's cosmetics, both the list of what exists with its owned and disabled marks,
 * and the request that puts items on.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <vector>

namespace protocol {

struct ClothingDetailResponse {
    // The position is paired with cosmeticType to name an item, so the two have to be kept
    // together.
    std::int32_t bitPos = 0;
    BFM_Enums::CosmeticType cosmeticType = BFM_Enums::CosmeticType::Skin;
    bool disabled = false;
    bool owned = false;
};
BOOST_DESCRIBE_STRUCT(ClothingDetailResponse, (), (bitPos, cosmeticType, disabled, owned))

struct PlayerClothingResponse {
    PlayerResponse playerResponse;
    std::vector<ClothingDetailResponse> cosmeticDetailResponse;
};
BOOST_DESCRIBE_STRUCT(PlayerClothingResponse, (), (playerResponse, cosmeticDetailResponse))

struct CosmeticReqestItem {
    BFM_Enums::CosmeticType cosmeticType = BFM_Enums::CosmeticType::Skin;
    std::int32_t bitPos = 0;
};
BOOST_DESCRIBE_STRUCT(CosmeticReqestItem, (), (cosmeticType, bitPos))

struct ClothingRequest {
    /// What to put on; types that are left out stay as they are.
    std::vector<CosmeticReqestItem> cosmetics;
    /// The emote slots in order.
    std::vector<CosmeticReqestItem> emotes;
};
BOOST_DESCRIBE_STRUCT(ClothingRequest, (), (cosmetics, emotes))

} // namespace protocol
