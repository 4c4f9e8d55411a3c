/*
 * Offers packs of cosmetics on a schedule and sells a random draw from them. OfferOf builds one
 * player's view of a pack, with discounted prices and owned items marked, and both the list and
 * the purchase rely on it, so a player pays by the same rules that the list shows.
 */
#include "backend/economy/Packs.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/Cosmetics.h"
#include "backend/economy/Wallet.h"

namespace backend {
namespace {

using namespace protocol;

/// The pack as this player sees it, or nothing while it is not on offer.
std::optional<PackDetail> OfferOf(Call& call, const Pack& pack)
{
    const std::optional<Schedule::Window> window = pack.schedule.WindowAt(call.db.OpenedAt(), call.db.Now());
    if (!window)
        return std::nullopt;

    // The cut is rounded down: 15 percent off 99 takes away 14 and leaves 85.
    const auto discounted = [&](std::int32_t price) { return price - price * call.player.packDiscount / 100; };
    PackDetail offer{pack.id, UnixTime::FromSeconds(window->end.value_or(0)), discounted(pack.sc), discounted(pack.hc),
                     pack.id};
    const std::set<CosmeticId> owned = CosmeticsOwnedBy(call.db, call.player.lifeId);
    // Slots count from 1 in the order of pack.items, and BuyPack finds an item's chance at slot -
    // 1.
    for (std::int32_t slot = 1; const CosmeticId id : pack.items)
        offer.items.push_back({id.cosmeticType, id.bitPos, owned.contains(id), slot++});
    return offer;
}

PackResponse ListPacks(Call& call)
{
    PackResponse answer;
    for (const Pack& pack : call.economy.packs) {
        if (std::optional<PackDetail> offer = OfferOf(call, pack)) {
            (pack.featured ? answer.highLightedPacks : answer.packs).push_back(std::move(*offer));
            answer.chanceDistributions.push_back({pack.id, pack.chances});
        }
    }
    return answer;
}

BuyPackResponse BuyPack(Call& call, const PackRequest& request)
{
    const auto pack = std::ranges::find(call.economy.packs, request.packId, &Pack::id);
    const std::optional<PackDetail> offer = pack != call.economy.packs.end() ? OfferOf(call, *pack) : std::nullopt;
    Demand(offer.has_value(), "That pack is no longer on offer.", "packId");
    // With everything owned all weights below would be 0, so this is refused before the charge.
    Demand(!std::ranges::all_of(offer->items, &PackItem::owned), "You own everything in that pack.", "packId");
    Charge(call, {offer->scCost, offer->hcCost}, {request.agreedSc, request.agreedHc});
    // The offer already holds the reduced prices, so the discount ends here and the list in the
    // answer shows full ones.
    call.player.packDiscount = 0;

    std::vector<double> chances;
    for (const PackItem& item : offer->items)
        chances.push_back(item.owned ? 0 : pack->chances[item.slot - 1]);
    PackItem prize = offer->items.at(DrawByWeight(chances));
    Grant(call.db, call.player, {.cosmetics = {{prize.cosmeticType, prize.bitPos}}});
    // The prize is a copy made before the grant, so its mark is set by hand.
    prize.owned = true;
    return {ProfileOf(call), ListPacks(call), prize};
}

} // namespace

void AddPackEndpoints(Api& api)
{
    api.Get("secure/user/cosmetic/pack/list", ListPacks);
    api.Post("secure/user/cosmetic/pack/buy", BuyPack);
}

} // namespace backend
