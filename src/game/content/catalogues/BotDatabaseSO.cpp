/*
 * Draws a random cosmetic for a bot in two steps: a weighted roll picks a rarity group, then one
 * item is picked from that group. `ClothingGroups` and `GroupOfRoll` both index by the order of
 * `BotClothingChances`, which ties the two steps together.
 */
#include "game/content/catalogues/BotDatabaseSO.h"

#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/FirstWith.h"

namespace game {

REGISTER_ASSET(BotDatabaseSO)

std::uint8_t BotDatabaseSO::GetRandomClothingToUse(BFM_Enums::CosmeticType aType, Random& random) const
{
    const BotClothingAvailability* available = FirstWith(BotClothing, &BotClothingAvailability::mCosmeticType, aType);
    if (!available)
        return 0;
    const auto groups = ClothingGroups(*available, *BF_AssetServer::Instance());
    // The chances are weights and need not add up to any fixed total.
    float total = 0;
    for (const BotClothingChance& chance : BotClothingChances)
        total += chance.mChance;
    const std::size_t drawn = GroupOfRoll(random.Range(0.0f, total));
    // The size test covers an empty chance list, for which `GroupOfRoll` still returns 0.
    if (drawn >= groups.size() || groups[drawn].empty())
        throw DataError(fmt::format("bots have no {} of the rarities of group {}", NameOf(aType), drawn));
    return random.Pick(groups[drawn]);
}

std::vector<std::vector<std::uint8_t>> BotDatabaseSO::ClothingGroups(const BotClothingAvailability& available,
                                                                     const CosmeticCatalogues& cosmetics) const
{
    std::vector<std::vector<std::uint8_t>> groups(BotClothingChances.size());
    for (int bitPos = 0; bitPos <= available.mHighestAvailableBitPos; ++bitPos) {
        if (std::ranges::count(available.mDisabledBitPos, bitPos) > 0)
            continue;
        // Each position up to the highest must exist or be disabled, since a gap throws.
        const Cosmetic* cosmetic = cosmetics.GetCosmeticFromDatabases(available.mCosmeticType, bitPos);
        if (!cosmetic)
            throw DataError(
                fmt::format("bots may wear {} {}, which does not exist", NameOf(available.mCosmeticType), bitPos));
        // The first group that lists the rarity takes the item; a rarity in no group is left out.
        const auto group = std::ranges::find_if(BotClothingChances, [cosmetic](const BotClothingChance& chance) {
            return std::ranges::count(chance.mCosmeticRarities, cosmetic->Rarity) > 0;
        });
        if (group != BotClothingChances.end())
            groups[group - BotClothingChances.begin()].push_back(std::uint8_t(bitPos));
    }
    return groups;
}

std::size_t BotDatabaseSO::GroupOfRoll(float roll) const
{
    float sum = 0;
    for (std::size_t group = 0; group < BotClothingChances.size(); ++group) {
        sum += BotClothingChances[group].mChance;
        // With chances 70, 25 and 5, a roll of 80 passes 70 and stops at 95, group 1. The second
        // test keeps a roll of 0 from choosing a leading group whose chance is 0.
        if (sum >= roll && BotClothingChances[group].mChance > 0)
            return group;
    }
    // Reached when no group has a positive chance, or when the roll lies above the sum.
    return 0;
}

} // namespace game
