#pragma once

#include "engine/device/PlatformStore.h"
#include "game/Prelude.h"
#include "protocol/records/Products.h"

namespace game {

/// Agrees to the price as the session's price list has it.
ProductPurchaseRequest MakeProductPurchaseRequest(BFM_Enums::ProductType productType, int productTypeId,
                                                  int productPriceId, int quantity = 0);
/// Agrees to the amounts given.
ProductPurchaseRequest MakeProductPurchaseRequest(BFM_Enums::ProductType productType, int productTypeId,
                                                  int productPriceId, int agreedCoins, int agreedBars,
                                                  std::string agreedCash, int leftoverCoins, int leftoverBars);
/// Reports a delivered transaction or, with a reason, a failure.
ProductExternalPurchaseResponse MakeExternalPurchaseResponse(int purchaseId, const StoreProduct& product,
                                                             std::optional<PurchaseFailureReason> failure = {});
/// Its fields, a line each, with the receipt hidden.
std::string DebugPrint(ProductExternalPurchaseResponse response);

/// A store transaction that the game server has not confirmed yet.
struct ProductPurchasePendingProcessingItem {
    ProductPurchaseRequest purchaseRequest;
    ProductExternalPurchaseResponse externalPurchaseResponse;
};

} // namespace game
