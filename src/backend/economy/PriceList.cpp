/*
 * Lays stored price changes over the prices of the economy data. CurrentPrices merges the two on
 * each call, and ChangePrice stores a change and raises a counter that is added to the version, so
 * a client that quotes an older version can be told that its prices are stale.
 */
#include "backend/economy/PriceList.h"

namespace backend {
namespace {

const std::string kChangeCountState = "priceChanges";

void Apply(const PriceChange& change, std::vector<protocol::ProductPrice>& pricing)
{
    const auto price = std::ranges::find(pricing, change.productPriceId, &protocol::ProductPrice::productPriceId);
    if (price == pricing.end())
        return;
    price->sc = change.sc.value_or(price->sc);
    price->hc = change.hc.value_or(price->hc);
    price->cash = change.cash.value_or(price->cash);
    // Erasing comes last, since it invalidates the iterator that the lines above write through.
    if (change.withdrawn)
        pricing.erase(price);
}

} // namespace

PriceList CurrentPrices(Transaction& db, const Economy& economy)
{
    PriceList prices = economy.prices;
    // A data version of 7 and three calls of ChangePrice give version 10.
    prices.version += db.State<std::int32_t>(kChangeCountState).value_or(0);
    for (const PriceChange& change : db.All<PriceChange>("SELECT * FROM priceChanges")) {
        for (protocol::Products& product : prices.products) {
            if (product.productType == change.productType && product.productSeq == change.productSeq)
                Apply(change, product.pricing);
        }
    }
    return prices;
}

std::optional<protocol::ProductPrice> FindPrice(const PriceList& prices, PriceKey key)
{
    for (const protocol::Products& product : prices.products) {
        for (const protocol::ProductPrice& price : product.pricing) {
            if (PriceKey{product.productType, product.productSeq, price.productPriceId} == key)
                return price;
        }
    }
    return std::nullopt;
}

void ChangePrice(Transaction& db, const PriceChange& change)
{
    // The seven places take the three fields of PriceKey and the four of PriceChange, so a new
    // field needs another place.
    db.RunWithFields("REPLACE INTO priceChanges VALUES (?, ?, ?, ?, ?, ?, ?)", change);
    db.SetState(kChangeCountState, db.State<std::int32_t>(kChangeCountState).value_or(0) + 1);
}

} // namespace backend
