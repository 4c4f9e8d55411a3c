/*
 * Offers the economy's deals while their schedules are open and hands over the reward of one that
 * is bought. Listing and buying both go through OpenWindow, so a deal can be bought just when it
 * would be listed. A purchase is remembered in boughtBundles, which closes that deal for the
 * player.
 */
#include "backend/economy/Deals.h"

#include "backend/economy/Wallet.h"
#include "protocol/records/SaleBundles.h"

namespace backend {
namespace {

using namespace protocol;

// The purchase is looked up by deal and not by window, so a repeating deal that was bought stays
// closed in its later rounds too.
std::optional<Schedule::Window> OpenWindow(Call& call, const Deal& deal)
{
    if (call.db.Any("SELECT 1 FROM boughtBundles WHERE lifeId = ? AND bundleId = ?", call.player.lifeId, deal.id))
        return std::nullopt;
    return deal.schedule.WindowAt(call.db.OpenedAt(), call.db.Now());
}

SaleBundleResponse ListDeals(Call& call)
{
    SaleBundleResponse answer;
    for (const Deal& deal : call.economy.deals) {
        if (const std::optional<Schedule::Window> window = OpenWindow(call, deal)) {
            // A deal without an end is sent with a default UnixTime as its end_time.
            answer.saleBundles.push_back({
                .bundle_id = deal.id,
                .bundle_name = deal.nameKey,
                .bundle_description = deal.descriptionKey,
                .bundle_url_path = call.Address(deal.picture),
                .bundle_cost = deal.cents,
                .start_time = UnixTime::FromSeconds(window->start),
                .end_time = window->end ? UnixTime::FromSeconds(*window->end) : UnixTime(),
                .show_popup = deal.showPopup,
            });
        }
    }
    return answer;
}

/// The cost is in money, which this request neither carries nor charges.
SaleBundleResponse BuyDeal(Call& call, const SaleBundleBuyRequest& request)
{
    const auto deal = std::ranges::find(call.economy.deals, request.bundleId, &Deal::id);
    // The search gives end() for an unknown id, so this has to come before anything reads the
    // deal.
    Demand(deal != call.economy.deals.end() && OpenWindow(call, *deal), "That deal is no longer on offer.", "bundleId");
    Demand(request.agreedCost == deal->cents, "The price has changed. Please try again.", "agreedCost");
    // The row also takes the deal out of the list that is returned below.
    call.db.Run("INSERT INTO boughtBundles VALUES (?, ?)", call.player.lifeId, deal->id);
    Grant(call.db, call.player, deal->reward);
    return ListDeals(call);
}

} // namespace

void AddDealEndpoints(Api& api)
{
    api.Get("users/playerobjects/saleBundle", ListDeals);
    api.Post("users/playerobjects/saleBundle/buy", BuyDeal);
}

} // namespace backend
