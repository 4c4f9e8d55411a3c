#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

struct CosmeticCatalogues;

/// One level of a bot's skill.
struct AISettings {
    std::string Name;
    /// Decisions a second.
    float RateOfFire = 0;
    /// The radius of its aiming error, so lower is better.
    float Accuracy = 0;
    /// The noise on the scores by which it chooses a target.
    float Salt = 0;
};
BOOST_DESCRIBE_STRUCT(AISettings, (), (Name, RateOfFire, Accuracy, Salt))

/// Bots wear the bit positions from 0 to the highest, but for the disabled ones.
struct BotClothingAvailability {
    BFM_Enums::CosmeticType mCosmeticType = BFM_Enums::CosmeticType::Skin;
    int mHighestAvailableBitPos = 0;
    std::vector<std::uint8_t> mDisabledBitPos;
};
BOOST_DESCRIBE_STRUCT(BotClothingAvailability, (), (mCosmeticType, mHighestAvailableBitPos, mDisabledBitPos))

/// A group of rarities, and its weight in the draw.
struct BotClothingChance {
    std::vector<BFM_Enums::CosmeticRarity> mCosmeticRarities;
    float mChance = 0;
};
BOOST_DESCRIBE_STRUCT(BotClothingChance, (), (mCosmeticRarities, mChance))

struct BotDatabaseSO {
    static constexpr const char* kKey = "catalogues/bots";

    std::vector<std::string> Names;
    /// From the poorest to the best.
    std::vector<AISettings> AIPresets;
    std::vector<BotClothingAvailability> BotClothing;
    std::vector<BotClothingChance> BotClothingChances;
    /// Between a bot's emotes in the menus.
    int RandomEmoteSecondsMin = 0;
    int RandomEmoteSecondsMax = 0;

    /// Throws when there is no such index.
    const AISettings& GetAIPresetByIndex(int aiDx) const { return AIPresets.at(aiDx); }
    /// Draws a group by weight and then one of its bit positions; 0 for a type that `BotClothing` lacks. Throws
    /// `DataError` when the group is empty or the range names a cosmetic that does not exist.
    std::uint8_t GetRandomClothingToUse(BFM_Enums::CosmeticType aType, Random& random = Random::Shared()) const;

    /// The available bit positions of each group of `BotClothingChances`.
    std::vector<std::vector<std::uint8_t>> ClothingGroups(const BotClothingAvailability& available,
                                                          const CosmeticCatalogues& cosmetics) const;
    /// The first group with a weight whose running sum of weights reaches the roll; 0 when none does.
    std::size_t GroupOfRoll(float roll) const;
};
BOOST_DESCRIBE_STRUCT(BotDatabaseSO, (),
                      (Names, AIPresets, BotClothing, BotClothingChances, RandomEmoteSecondsMin, RandomEmoteSecondsMax))

} // namespace game
