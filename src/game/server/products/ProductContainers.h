#pragma once

#include "game/Prelude.h"
#include "protocol/records/Products.h"

namespace game {

/// The server's price list. A lookup gives the first match, or null; its pointer lasts until the list is replaced.
struct ProductPricingContainer {
    /// The server expects it back with each purchase.
    int version = 0;
    std::vector<Products> productList;

    const ProductPrice* GetPrice(BFM_Enums::ProductType prodType, int productTypeId, int productPriceId) const;
    const Products* GetPriceListByTypeAndID(BFM_Enums::ProductType prodType, int productTypeId) const;
    std::vector<Products> GetProductsByType(BFM_Enums::ProductType prodType) const;
    /// Empty for an unknown product.
    std::string GetProductNameByTypeAndID(BFM_Enums::ProductType prodType, int productTypeId) const;
    /// The platform store's product ids, in list order and with duplicates.
    std::vector<std::string> GetIAPProductCodes() const;
};

/// What the player owns.
struct PlayerProductContainer {
    std::vector<ProductItem> productItemList;

    const ProductItem* GetItem(BFM_Enums::ProductType prodType, int id) const;
    std::vector<ProductItem> GetProductsByType(BFM_Enums::ProductType prodType) const;
};

/// An empty request, stamped with the server's present time.
ProductsUsedRequest MakeProductsUsedRequest();

} // namespace game
