/*
 * Moves cosmetics between a profile, a set of trial selections and a server request. A fitting
 * starts from the profile in Of and may then hold things the player does not own; ToRequest
 * reduces it to owned changes, while Dress writes it whole onto a profile. Worn types go through
 * one table of profile fields, and emojis and emotes travel as a list of slots.
 */
#include "game/social/customize/Fitting.h"

#include "game/content/catalogues/CosmeticCatalogues.h"

namespace game {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;

// Reading, comparing and dressing all walk this table, so a type without a row here is left out of
// all three.
constexpr std::pair<CosmeticType, std::int32_t PlayerResponse::*> kWorn[] = {
    {CosmeticType::Skin, &PlayerResponse::skin},     {CosmeticType::Outfit, &PlayerResponse::outfit},
    {CosmeticType::Banner, &PlayerResponse::banner}, {CosmeticType::Title, &PlayerResponse::title},
    {CosmeticType::Portal, &PlayerResponse::portal}, {CosmeticType::Blaster, &PlayerResponse::blaster},
};

bool Wears(const PlayerResponse& player, CosmeticType type, int bitPos)
{
    return std::ranges::any_of(kWorn,
                               [&](const auto& worn) { return worn.first == type && player.*worn.second == bitPos; });
}

} // namespace

bool IsPlayed(CosmeticType type)
{
    return type == CosmeticType::Emoji || type == CosmeticType::Emote;
}

ClothingRequest EquipRequest(const std::vector<PlayerEmoteData>& slots, CosmeticReqestItem item)
{
    ClothingRequest request;
    // With four slots and the first two filled this ends at 1, so the item goes to index 2. With
    // all four filled it ends at 3, and the cap below replaces index 3.
    int lastFilled = 0;
    for (const PlayerEmoteData& slot : slots) {
        if (slot.bitPos != PlayerEmoteData::EMPTY_BITPOS)
            lastFilled = int(request.emotes.size());
        request.emotes.push_back({slot.cosmeticType, slot.bitPos});
    }
    if (!IsPlayed(item.cosmeticType))
        request.cosmetics.push_back(item);
    else if (slots.empty())
        request.emotes.push_back(item);
    else
        request.emotes[std::min(lastFilled + 1, int(slots.size()) - 1)] = item;
    return request;
}

std::vector<const Cosmetic*> WardrobeOrder(std::vector<const Cosmetic*> items, bool byBitPosition)
{
    std::erase_if(items,
                  [](const Cosmetic* item) { return item->Disabled || item->BitPos == PlayerEmoteData::EMPTY_BITPOS; });
    // Both sorts are stable, so items that tie keep the order they came in.
    if (byBitPosition)
        std::ranges::stable_sort(items, {}, &Cosmetic::BitPos);
    else
        std::ranges::stable_sort(items, std::greater{},
                                 [](const Cosmetic* item) { return std::pair(item->Owned, item->Rarity); });
    return items;
}

Fitting Fitting::Of(const PlayerResponse& player, const CosmeticCatalogues& catalogues)
{
    Fitting fitting{.mSelectedEmotes = player.emotes};
    for (const auto& [type, field] : kWorn)
        fitting.Selected(type) = catalogues.GetCosmeticFromDatabases(type, player.*field);
    return fitting;
}

bool Fitting::HasSavableChanges(const PlayerResponse& player) const
{
    // Emojis and emotes have no row in the table, so an owned one that was picked always looks
    // unworn to Wears. They are ignored here and judged by their slots instead.
    const auto isWorn = [](const CosmeticReqestItem& item) { return !IsPlayed(item.cosmeticType); };
    return mSelectedEmotes != player.emotes || std::ranges::any_of(ToRequest(player).cosmetics, isWorn);
}

ClothingRequest Fitting::ToRequest(const PlayerResponse& player) const
{
    ClothingRequest request;
    for (std::size_t index = 0; index < mSelectedCosmetics.size(); ++index) {
        const Cosmetic* item = mSelectedCosmetics[index];
        if (item && item->Owned && !Wears(player, CosmeticType(index), item->BitPos))
            request.cosmetics.push_back({CosmeticType(index), item->BitPos});
    }
    for (const PlayerEmoteData& slot : mSelectedEmotes)
        request.emotes.push_back({slot.cosmeticType, slot.bitPos});
    return request;
}

void Fitting::Dress(PlayerResponse& player) const
{
    // A type with nothing selected keeps what the profile already has.
    for (const auto& [type, field] : kWorn) {
        if (const Cosmetic* item = mSelectedCosmetics[std::size_t(type)])
            player.*field = item->BitPos;
    }
    player.emotes = mSelectedEmotes;
}

} // namespace game
