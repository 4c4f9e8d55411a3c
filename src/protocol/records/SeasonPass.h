/*
 * Data for showing a season pass, buying stars and claiming awards. A pass holds a list of
 * ordinary tiers and possibly one endless tier, whose items each have a chance. Claims name the
 * season and the agreed cost; a claim on an ordinary tier also names the tier and its side. The
 * answers to loading a pass and to an endless claim bring a PlayerResponse along.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/UnixTime.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <vector>

namespace protocol {

/// The first eight are the cosmetic types.
enum class SeasonPassAwardType {
    // New kinds belong at the end. One inserted earlier would shift the values after it and break
    // the match of the first eight with the cosmetic types.
    Skin,
    Outfit,
    Emoji,
    Emote,
    Banner,
    Title,
    Portal,
    Blaster,
    SoftCurrency,
    PackDiscount,
    HardCurrency
};
BOOST_DESCRIBE_ENUM(SeasonPassAwardType, Skin, Outfit, Emoji, Emote, Banner, Title, Portal, Blaster, SoftCurrency,
                    PackDiscount, HardCurrency)

/// One side, free or premium, of one tier.
struct SeasonPassTiers {
    // Not unique within a pass: the free and the premium side of tier 5 are two entries that both
    // say 5, told apart by isPremium.
    std::int32_t awardTier = 0;
    SeasonPassAwardType awardType = SeasonPassAwardType::Skin;
    bool isPremium = false;
    std::int32_t awardIndex = 0;
    // A double, whereas an endless item's qty is a whole number, so a fraction fits here but not
    // there.
    double awardQty = 0.0;
    bool claimed = false;
    std::int32_t starCost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassTiers, (), (awardTier, awardType, isPremium, awardIndex, awardQty, claimed, starCost))

struct SeasonPassEndlessItemData {
    SeasonPassAwardType awardType = SeasonPassAwardType::Skin;
    std::int32_t bitPos = 0;
    std::int32_t qty = 0;
    double chance = 0.0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassEndlessItemData, (), (awardType, bitPos, qty, chance))

struct SeasonPassEndlessTierData {
    std::vector<SeasonPassEndlessItemData> endlessItems;
    std::int32_t starCost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassEndlessTierData, (), (endlessItems, starCost))

struct SeasonPass {
    std::int32_t seasonNumber = 0;
    UnixTime startDate;
    UnixTime endDate;
    bool isPremiumOwned = false;
    std::int32_t layoutId = 0;
    std::vector<SeasonPassTiers> tiers;
    // Null when the pass comes without an endless tier, so test it before reading the items or the
    // cost.
    engine::Nullable<SeasonPassEndlessTierData> seasonPassEndlessTierData;
};
BOOST_DESCRIBE_STRUCT(SeasonPass, (),
                      (seasonNumber, startDate, endDate, isPremiumOwned, layoutId, tiers, seasonPassEndlessTierData))

struct SeasonPassResponse {
    SeasonPass seasonPass;
    PlayerResponse playerResponse;
    std::vector<std::int32_t> allSeasonNumbers;
    std::int32_t gemCostOfSingleStar = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassResponse, (), (seasonPass, playerResponse, allSeasonNumbers, gemCostOfSingleStar))

struct SeasonPassClaimEndlessResponse {
    // Type, bitPos and quantity correspond to those of a SeasonPassEndlessItemData, without its
    // chance.
    SeasonPassAwardType awardedItemType = SeasonPassAwardType::Skin;
    std::int32_t awardedItemBitPos = 0;
    std::int32_t awardedItemQty = 0;
    PlayerResponse playerResponse;
    engine::Nullable<SeasonPassEndlessTierData> seasonPassEndlessTierData;
};
BOOST_DESCRIBE_STRUCT(SeasonPassClaimEndlessResponse, (),
                      (awardedItemType, awardedItemBitPos, awardedItemQty, playerResponse, seasonPassEndlessTierData))

struct SeasonPassRequest {
    /// -1 asks for the current season.
    std::int32_t seasonNumber = 0;
};
// A default request carries 0, so whoever wants the current season has to set -1.
BOOST_DESCRIBE_STRUCT(SeasonPassRequest, (), (seasonNumber))

struct SeasonPassBuyStarsRequest {
    std::int32_t agreedCost = 0;
    std::int32_t starsToBuy = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassBuyStarsRequest, (), (agreedCost, starsToBuy))

struct SeasonPassClaimAwardRequest {
    // Season, tier and side together pick out one SeasonPassTiers entry. With isPremium left at
    // its default, that is the free side.
    std::int32_t seasonNumber = 0;
    std::int32_t awardTier = 0;
    bool isPremium = false;
    std::int32_t agreedCost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassClaimAwardRequest, (), (seasonNumber, awardTier, isPremium, agreedCost))

struct SeasonPassClaimEndlessRequest {
    // No tier number is needed, since a pass has at most one endless tier.
    std::int32_t seasonNumber = 0;
    std::int32_t agreedCost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassClaimEndlessRequest, (), (seasonNumber, agreedCost))

} // namespace protocol
