/*
 * Sells currencies and season passes in two ways. A price in coins or gems is charged and handed
 * over in one call. A price with a store code takes two: the set-up stores a purchase row, and the
 * completion matches a receipt to that row, marks it with the transaction's id and hands over the
 * goods. Both ways share AgreedPrice for the checks and Hand for the delivery.
 */
#include "backend/economy/Store.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/PriceList.h"
#include "backend/economy/SeasonPass.h"
#include "backend/economy/Wallet.h"
#include "protocol/StoreReceipt.h"

namespace backend {
namespace {

using namespace protocol;
using ProductType = BFM_Enums::ProductType;

/// What a store purchase will give, fixed at its set-up so that no later price change can touch it.
struct Purchase {
    std::int64_t id = 0;
    // The account that set the purchase up, which gets the goods even when another account
    // completes it.
    std::int64_t lifeId = 0;
    ProductType productType = ProductType::NONE;
    std::int32_t productSeq = 0;
    /// For the season pass, the season's number.
    std::int32_t quantity = 0;
    // The store's code for the product, which the receipt has to name as well.
    std::string storeCode;
    /// Empty until it is granted.
    std::string transactionId;
};
BOOST_DESCRIBE_STRUCT(Purchase, (), (id, lifeId, productType, productSeq, quantity, storeCode, transactionId))

std::vector<ProductItem> OwnedProducts(const Player& player)
{
    const auto item = [](std::int32_t productSeq, std::int64_t balance) {
        // Balances are capped, not wrapped: 3,000,000,000 is shown as 2,147,483,647.
        const auto quantity = static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX));
        return ProductItem{ProductType::CURRENCY, productSeq, quantity};
    };
    return {item(kCoinsProductSeq, player.sc), item(kGemsProductSeq, player.hc), item(kStarsProductSeq, player.stars)};
}

PlayerProductResponse ProductAnswer(Call& call, Deliver deliver)
{
    // The version goes out with the balances because a purchase has to quote the current one, or
    // AgreedPrice refuses it.
    return {CurrentPrices(call.db, call.economy).version, ProfileOf(call, deliver), OwnedProducts(call.player)};
}

PlayerProductResponse ListProducts(Call& call)
{
    return ProductAnswer(call, Deliver::Requests);
}

/// The price that the request names, once it is certain that the player saw it and can pay its coins and gems.
ProductPrice AgreedPrice(Call& call, const ProductPurchaseRequest& request, bool throughStore)
{
    const PriceList prices = CurrentPrices(call.db, call.economy);
    // Checked before the lookup, so a client with an old list learns that its prices are stale and
    // not that the product is unavailable.
    if (request.version != prices.version)
        throw Refusal(RestResponse::PRODUCT_PRICING_VER_MISMATCH);

    const std::optional<ProductPrice> price =
        FindPrice(prices, {request.productType, request.productSeq, request.productPriceId});
    // For a season pass, qty carries the season's number. Types other than these two are refused
    // even if they have a price.
    const bool forSale = request.productType == ProductType::CURRENCY ||
                         (request.productType == ProductType::SEASON_PASS && CanBuyPremium(call, request.qty));
    // A price with a store code is sold only through the store, and one without only for coins and
    // gems. An empty code with throughStore set makes both sides true, which is a refusal, and so
    // does a code with it unset.
    if (!price || !forSale || price->externalPurchaseCode.empty() == throughStore)
        throw Refusal(RestResponse::PRODUCT_UNAVAIL_TO_PURCHASE);

    const Cost cost{price->sc, price->hc};
    DemandAgreed(cost, {request.agreedSc, request.agreedHc});
    Demand(request.externalPurchaseCode.value_or("") == price->externalPurchaseCode, "That is another store product.",
           "externalPurchaseCode");
    if (!CanAfford(call.player, cost)) {
        Refusal refusal(RestResponse::HTTP_VALIDATION_W_DATA, "You cannot afford that.");
        // The refusal carries the player's actual balances and the price version, so the client
        // can correct what it shows.
        refusal.correction = engine::ToJson(ProductAnswer(call, Deliver::Nothing));
        throw refusal;
    }
    return *price;
}

Purchase PurchaseOf(const Call& call, const ProductPurchaseRequest& request, const ProductPrice& price)
{
    // A currency's amount comes from the price, so the qty of the request has no say in it. A
    // season's number has already passed CanBuyPremium.
    const std::int32_t quantity = request.productType == ProductType::SEASON_PASS ? request.qty : price.quantity;
    return {0, call.player.lifeId, request.productType, request.productSeq, quantity, price.externalPurchaseCode};
}

void Hand(Transaction& db, Player& buyer, const Purchase& purchase)
{
    if (purchase.productType == ProductType::SEASON_PASS)
        return GrantPremium(db, buyer.lifeId, purchase.quantity);
    // The product's number picks the one amount that is not 0: 500 gems become {0, 500, 0}. The
    // order must match the first three fields of Reward.
    const auto amountOf = [&](std::int32_t productSeq) {
        return purchase.productSeq == productSeq ? purchase.quantity : 0;
    };
    Grant(db, buyer, {amountOf(kCoinsProductSeq), amountOf(kGemsProductSeq), amountOf(kStarsProductSeq)});
}

PlayerProductResponse Buy(Call& call, const ProductPurchaseRequest& request)
{
    const ProductPrice price = AgreedPrice(call, request, false);
    Charge(call, {price.sc, price.hc}, {request.agreedSc, request.agreedHc});
    Hand(call.db, call.player, PurchaseOf(call, request, price));
    // Built after the charge and the delivery, so the answer shows the new balances.
    return ListProducts(call);
}

ProductPurchaseIdResponse SetUpStorePurchase(Call& call, const ProductPurchaseRequest& request)
{
    const Purchase purchase = PurchaseOf(call, request, AgreedPrice(call, request, true));
    // The player pays in the store after this answer, and the completion can find the purchase
    // only by this row, so it must not be lost once its id is given out.
    call.db.InsistOnDisk();
    // transactionId is left out and so stays NULL, which marks the purchase as still to be
    // granted.
    return {call.db
                .One<std::int32_t>("INSERT INTO purchases (lifeId, productType, productSeq, quantity, storeCode) "
                                   "VALUES (?, ?, ?, ?, ?) RETURNING id",
                                   purchase.lifeId, purchase.productType, purchase.productSeq, purchase.quantity,
                                   purchase.storeCode)
                .value()};
}

/// Goes by the id inside the receipt: the one beside it is 0 or stale when a transaction is delivered again.
std::optional<Purchase> PurchasePaidBy(Transaction& db, const StoreReceipt& receipt)
{
    const auto payload = engine::TryFromJson<PurchasePayload>(receipt.developerPayload);
    // The transaction's id is what tells a repeated delivery from a new one, so a receipt without
    // it is of no use.
    if (!payload || receipt.transactionId.empty())
        return std::nullopt;
    // The receipt must be for the product that was set up, and a purchase that already has a
    // transaction no longer matches, so it is granted once.
    return db.One<Purchase>("SELECT * FROM purchases WHERE id = ? AND storeCode = ? AND transactionId IS NULL",
                            payload->pendingPurchaseID, receipt.productId);
}

PlayerProductResponse CompleteStorePurchase(Call& call, const ProductExternalPurchaseResponse& report)
{
    const std::optional<StoreReceipt> receipt = StoreReceipt::Verify(report.receipt);
    // A transaction that was already granted is answered as a success, with nothing handed over
    // again.
    if (receipt && call.db.Any("SELECT 1 FROM purchases WHERE transactionId = ?", receipt->transactionId))
        return ListProducts(call);

    const std::optional<Purchase> purchase = receipt ? PurchasePaidBy(call.db, *receipt) : std::nullopt;
    // A purchase that the client reports as failed is a normal end and needs no error. A receipt
    // that does match an open purchase is honoured even then.
    if (!purchase && !report.wasSuccessful)
        return ListProducts(call);
    if (!purchase)
        throw Refusal(RestResponse::IAP_CONFIRM_ERROR, "The store's receipt could not be verified.", "receipt");

    call.db.InsistOnDisk();
    // With the id stored, a later delivery of this transaction stops at the check near the top.
    call.db.Run("UPDATE purchases SET transactionId = ? WHERE id = ?", receipt->transactionId, purchase->id);
    if (purchase->lifeId == call.player.lifeId) {
        Hand(call.db, call.player, *purchase);
        return ListProducts(call);
    }

    // The device changed accounts in between. A 423 makes it consume the transaction, so the buyer is paid first.
    call.ActFor(FindPlayer(call.db, purchase->lifeId).value());
    // ActFor has made the buyer the call's player, so the goods go to that account and not to the
    // one that sent the receipt.
    Hand(call.db, call.player, *purchase);
    // The grant is committed here because the throw below leaves without a normal answer.
    call.Commit();
    throw Refusal(RestResponse::IAP_CONFIRM_ERROR, "That purchase went to the account that made it.", "receipt");
}

/// Everything on sale takes effect when it is bought, so a player never holds anything to use up.
ProductsUsedResponse UseProducts(Call& call, const ProductsUsedRequest& request)
{
    Demand(request.productsUsed.empty(), "You have none of those to use.", "productsUsed");
    return {OwnedProducts(call.player)};
}

} // namespace

void AddStoreEndpoints(Api& api)
{
    api.Get("secure/user/product/list", ListProducts);
    api.Post("secure/user/product/buy", Buy);
    api.Post("secure/user/product/buy/externalsetup", SetUpStorePurchase);
    api.Post("secure/user/product/buy/externalcomplete", CompleteStorePurchase);
    // Both paths may bring the same receipt; whichever comes second finds its transaction's id
    // stored and hands over nothing.
    api.Post("secure/user/verify", CompleteStorePurchase);
    api.Post("secure/user/product/use", UseProducts);
}

} // namespace backend
