/*
 * Data for offering packs, buying one and reporting the item won. A pack names its chance
 * distribution by id, and its items point into that distribution by slot, so an item's odds take
 * two lookups within one PackResponse. The answer to a purchase carries a profile and a pack list
 * beside the awarded item.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/UnixTime.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <vector>

namespace protocol {

struct PackItem {
    BFM_Enums::CosmeticType cosmeticType = BFM_Enums::CosmeticType::Skin;
    std::int32_t bitPos = 0;
    bool owned = false;
    /// Counts from 1 into the chances of the pack's distribution.
    std::int32_t slot = 0;
};
BOOST_DESCRIBE_STRUCT(PackItem, (), (cosmeticType, bitPos, owned, slot))

struct PackDetail {
    std::int32_t packId = 0;
    /// The Unix epoch means no end.
    UnixTime validUntil;
    std::int32_t scCost = 0;
    std::int32_t hcCost = 0;
    // Matches the chanceDistributionId of an entry in PackResponse::chanceDistributions; several
    // packs can share one.
    std::int32_t chanceDistributionId = 0;
    std::vector<PackItem> items;
};
BOOST_DESCRIBE_STRUCT(PackDetail, (), (packId, validUntil, scCost, hcCost, chanceDistributionId, items))

struct PackChanceDistribution {
    std::int32_t chanceDistributionId = 0;
    // An item with slot 3 takes chances[2]. Slot 0, the default, names no entry, so check it
    // before subtracting 1.
    std::vector<double> chances;
};
BOOST_DESCRIBE_STRUCT(PackChanceDistribution, (), (chanceDistributionId, chances))

struct PackResponse {
    std::vector<PackDetail> highLightedPacks;
    std::vector<PackDetail> packs;
    std::vector<PackChanceDistribution> chanceDistributions;
};
BOOST_DESCRIBE_STRUCT(PackResponse, (), (highLightedPacks, packs, chanceDistributions))

struct PackRequest {
    std::int32_t packId = 0;
    std::int32_t agreedSc = 0;
    std::int32_t agreedHc = 0;
};
BOOST_DESCRIBE_STRUCT(PackRequest, (), (packId, agreedSc, agreedHc))

struct BuyPackResponse {
    PlayerResponse playerResponse;
    PackResponse packsResponse;
    PackItem awardedItem;
};
BOOST_DESCRIBE_STRUCT(BuyPackResponse, (), (playerResponse, packsResponse, awardedItem))

} // namespace protocol
