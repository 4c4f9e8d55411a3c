/*
 * Builds the records a purchase exchanges with the game server: the request itself and the report
 * of how the store transaction went. Both request builders start from RequestFor, which stamps the
 * current price list version and the device id, and they differ in where the agreed amounts come
 * from. One looks them up in the session's pricing, the other takes them from its caller.
 * DebugPrint turns a report into readable text.
 */
#include "game/store/purchase/PurchaseRecords.h"

#include "engine/device/DeviceDescription.h"
#include "game/app/GameManager.h"
#include "game/store/purchase/PurchaseManager.h"

namespace game {
namespace {

ProductPurchaseRequest RequestFor(BFM_Enums::ProductType type, int sequence, int priceId)
{
    // The version tells which price list the ids and agreed amounts refer to.
    return {.version = GameManager::Instance()->productPricing.version,
            .productType = type,
            .productSeq = sequence,
            .productPriceId = priceId,
            .uniqueDeviceId = UniqueDeviceId()};
}

} // namespace

ProductPurchaseRequest MakeProductPurchaseRequest(BFM_Enums::ProductType productType, int productTypeId,
                                                  int productPriceId, int quantity)
{
    ProductPurchaseRequest request = RequestFor(productType, productTypeId, productPriceId);
    request.qty = quantity;
    const ProductPrice* price =
        GameManager::Instance()->productPricing.GetPrice(productType, productTypeId, productPriceId);
    // A price id that is not in the list still yields a request, with ids and quantity but no
    // agreed amounts.
    if (!price)
        return request;
    request.agreedSc = price->sc;
    request.agreedHc = price->hc;
    if (const std::string& code = price->externalPurchaseCode; !code.empty()) {
        // The code is stored before the guarded lookup, so it does not depend on the localized
        // amount being found.
        request.externalPurchaseCode = code;
        Guarded("Error creating purchase request",
                [&] { request.agreedCash = PurchaseManager::Instance()->GetLocalizedCurrencyCodeAndAmount(code); });
    }
    return request;
}

ProductPurchaseRequest MakeProductPurchaseRequest(BFM_Enums::ProductType productType, int productTypeId,
                                                  int productPriceId, int agreedCoins, int agreedBars,
                                                  std::string agreedCash, int leftoverCoins, int leftoverBars)
{
    ProductPurchaseRequest request = RequestFor(productType, productTypeId, productPriceId);
    request.agreedSc = agreedCoins;
    request.agreedHc = agreedBars;
    request.agreedCash = std::move(agreedCash);
    request.leftoverSc = leftoverCoins;
    request.leftoverHc = leftoverBars;
    return request;
}

ProductExternalPurchaseResponse MakeExternalPurchaseResponse(int purchaseId, const StoreProduct& product,
                                                             std::optional<PurchaseFailureReason> failure)
{
    // Success is simply the absence of a reason. The reason code is 0 then, so wasSuccessful is
    // the field to test.
    return {.productPurchaseId = purchaseId,
            .wasSuccessful = !failure,
            .storeSpecificId = product.id,
            .failureReasonCode = failure ? int(*failure) : 0,
            .receipt = product.transaction.receipt,
            .transactionId = product.transaction.transactionId,
            .isoCurrencyCode = product.metadata.isoCurrencyCode,
            .localizedDescription = product.metadata.localizedDescription,
            .localizedPriceString = product.metadata.localizedPriceString,
            .localizedTitle = product.metadata.localizedTitle,
            .uniqueDeviceId = UniqueDeviceId()};
}

std::string DebugPrint(ProductExternalPurchaseResponse response)
{
    // The parameter is a copy, so masking the receipt here leaves the caller's record whole.
    response.receipt = "HIDDEN";
    std::string text;
    ForEachField<ProductExternalPurchaseResponse>(
        [&](std::string_view name, auto field) { text += fmt::format("{}: {}\n", name, response.*field); });
    return text;
}

} // namespace game
