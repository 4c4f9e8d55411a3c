/*
 * Builds the profile page, for the player and for others. PageOf does the common work for a life
 * id: recent placements, the statistics that the economy's rules name, and how much of each
 * cosmetic collection is owned. OwnPage returns that as it is, while OtherPage first looks the
 * player up and adds the nickname and the cosmetics worn.
 */
#include "backend/social/PlayerPages.h"

#include "backend/economy/Cosmetics.h"
#include "backend/economy/Statistics.h"
#include "protocol/records/Profile.h"

namespace backend {
namespace {

using namespace protocol;
using CosmeticType = BFM_Enums::CosmeticType;

constexpr std::int32_t kHistoryLength = 10;

// Ties a cosmetic type to the statistic that reports how many are owned and to the page's field
// for how many exist. PageOf fills both from one row, so a further collection needs only a row
// here. The key is what the answer carries: emojis go out as stickers.
const struct {
    CosmeticType type;
    const char* key;
    std::int32_t PlayerProfileResponse::*maximum;
} kCollections[] = {
    {CosmeticType::Skin, "skinsOwned", &PlayerProfileResponse::skinsMax},
    {CosmeticType::Outfit, "outfitsOwned", &PlayerProfileResponse::outfitsMax},
    {CosmeticType::Title, "titlesOwned", &PlayerProfileResponse::titlesMax},
    {CosmeticType::Banner, "bannersOwned", &PlayerProfileResponse::bannersMax},
    {CosmeticType::Portal, "portalsOwned", &PlayerProfileResponse::portalsMax},
    {CosmeticType::Blaster, "blastersOwned", &PlayerProfileResponse::blastersMax},
    {CosmeticType::Emoji, "stickersOwned", &PlayerProfileResponse::emojisMax},
    {CosmeticType::Emote, "emotesOwned", &PlayerProfileResponse::emotesMax},
};

PlayerProfileResponse PageOf(Call& call, std::int64_t lifeId)
{
    PlayerProfileResponse page;
    // Newest first, and shorter than the limit for a player with fewer matches.
    page.matchPlacementHistory = call.db.All<std::int32_t>(
        "SELECT placement FROM results WHERE lifeId = ? ORDER BY id DESC LIMIT ?", lifeId, kHistoryLength);
    for (const std::string& key : call.economy.rules.profileStatistics)
        page.playerStats.push_back({key, StatisticOf(call.db, lifeId, key)});

    // Read once, so that the loop counts each type in memory and asks the database nothing more.
    const std::set<CosmeticId> owned = CosmeticsOwnedBy(call.db, lifeId);
    for (const auto& [type, key, maximum] : kCollections) {
        // Someone who owns 3 of the 12 skins in the economy gets a skinsOwned of 3 and a skinsMax
        // of 12.
        page.playerStats.push_back({key, std::ranges::count(owned, type, &CosmeticId::cosmeticType)});
        page.*maximum =
            static_cast<std::int32_t>(std::ranges::count(call.economy.cosmetics, type, &CosmeticId::cosmeticType));
    }
    return page;
}

PlayerProfileResponse OwnPage(Call& call)
{
    return PageOf(call, call.player.lifeId);
}

OtherPlayerProfileResponse OtherPage(Call& call, const OtherPlayerProfileRequest& request)
{
    const std::optional<Player> other = FindPlayer(call.db, request.lifeId);
    // The lines below dereference the player, so they rely on this check not returning when there
    // is none.
    Demand(other.has_value(), "There is no such player.", "lifeId");
    return {PageOf(call, other->lifeId),
            other->nickname,
            other->skin,
            other->outfit,
            other->title,
            other->banner,
            other->portal,
            other->blaster};
}

} // namespace

void AddPlayerPageEndpoints(Api& api)
{
    api.Get("secure/user/getplayerstats", OwnPage);
    api.Post("secure/user/getopponentstats", OtherPage);
}

} // namespace backend
