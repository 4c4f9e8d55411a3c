#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Names one price of one product. An empty key is of type NONE.
struct PurchaseItemKey {
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    int productPriceID = 0;
    int productTypeID = 0;

    std::string ToString() const
    {
        return fmt::format("[PurchaseItemKey: category={0}, productType={1}, productTypeID={0}, productPriceID={2}]",
                           productTypeID, NameOf(productType), productPriceID);
    }
};

} // namespace game
