/*
 * Lists the economy's cosmetics, marking those that a player owns, and changes what the player
 * wears. Worn items are fields of the Player, while emojis and emotes fill numbered rows of
 * emoteSlots. SetCosmetics checks both kinds of choice against the cosmetics table and answers
 * with the list that ListCosmetics builds.
 */
#include "backend/economy/Cosmetics.h"

#include "backend/accounts/Profile.h"
#include "protocol/records/Cosmetics.h"

namespace backend {
namespace {

using namespace protocol;
using CosmeticType = BFM_Enums::CosmeticType;

// Maps a type to the Player field that holds the bit position worn. Emoji and Emote have no entry,
// because they go in slots.
const std::map<CosmeticType, std::int32_t Player::*> kWornFields = {
    {CosmeticType::Skin, &Player::skin},     {CosmeticType::Outfit, &Player::outfit},
    {CosmeticType::Banner, &Player::banner}, {CosmeticType::Title, &Player::title},
    {CosmeticType::Portal, &Player::portal}, {CosmeticType::Blaster, &Player::blaster},
};

bool GoesInASlot(CosmeticType type)
{
    return type == CosmeticType::Emoji || type == CosmeticType::Emote;
}

PlayerClothingResponse ListCosmetics(Call& call)
{
    const std::set<CosmeticId> owned = CosmeticsOwnedBy(call.db, call.player.lifeId);
    PlayerClothingResponse answer{ProfileOf(call, Deliver::Nothing)};
    for (const CosmeticId id : call.economy.cosmetics)
        answer.cosmeticDetailResponse.push_back(
            {.bitPos = id.bitPos, .cosmeticType = id.cosmeticType, .owned = owned.contains(id)});
    return answer;
}

PlayerClothingResponse SetCosmetics(Call& call, const ClothingRequest& request)
{
    const std::set<CosmeticId> owned = CosmeticsOwnedBy(call.db, call.player.lifeId);
    for (const auto [type, bitPos] : request.cosmetics) {
        // Slot types would make the at() below throw, so they are passed over here; they are taken
        // from request.emotes instead.
        if (GoesInASlot(type))
            continue;
        Demand(owned.contains({type, bitPos}), "You do not own that item.", "cosmetics");
        call.player.*kWornFields.at(type) = bitPos;
    }

    // The rules' list of a new player's slots also sets how many slots there are.
    Demand(request.emotes.size() <= call.economy.rules.emoteSlots.size(), "There are not that many slots.", "emotes");
    std::vector<CosmeticId> slots;
    for (const auto [type, bitPos] : request.emotes) {
        // Emptying a slot needs no ownership, and any type may come with it. One that fits no slot
        // is stored as Emoji, so a Skin at EMPTY_BITPOS becomes an Emoji at EMPTY_BITPOS.
        const bool empty = bitPos == PlayerEmoteData::EMPTY_BITPOS;
        Demand(empty || (GoesInASlot(type) && owned.contains({type, bitPos})), "You do not own that emote.", "emotes");
        slots.push_back({GoesInASlot(type) ? type : CosmeticType::Emoji, bitPos});
    }
    StoreEmoteSlots(call, slots);
    return ListCosmetics(call);
}

} // namespace

std::set<CosmeticId> CosmeticsOwnedBy(Transaction& db, std::int64_t lifeId)
{
    const auto owned = db.All<CosmeticId>("SELECT cosmeticType, bitPos FROM cosmetics WHERE lifeId = ?", lifeId);
    return {owned.begin(), owned.end()};
}

std::vector<PlayerEmoteData> EmoteSlotsOf(Call& call)
{
    return call.db.All<PlayerEmoteData>("SELECT cosmeticType, bitPos FROM emoteSlots WHERE lifeId = ? ORDER BY slot",
                                        call.player.lifeId);
}

void StoreEmoteSlots(Call& call, const std::vector<CosmeticId>& slots)
{
    // The index is the slot number, by which EmoteSlotsOf sorts. Two entries write slots 0 and 1
    // and leave slot 2 as it was.
    for (int i = 0; i < std::ssize(slots); ++i)
        call.db.Run("REPLACE INTO emoteSlots VALUES (?, ?, ?, ?)", call.player.lifeId, i, slots[i].cosmeticType,
                    slots[i].bitPos);
}

void AddCosmeticEndpoints(Api& api)
{
    api.Get("secure/user/cosmetic/list", ListCosmetics);
    api.Post("secure/user/cosmetic/set", SetCosmetics);
}

} // namespace backend
