#pragma once

#include "backend/economy/Economy.h"
#include "backend/storage/Database.h"

namespace backend {

struct PriceKey {
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    std::int32_t productSeq = 0;
    std::int32_t productPriceId = 0;

    bool operator==(const PriceKey&) const = default;
};
BOOST_DESCRIBE_STRUCT(PriceKey, (), (productType, productSeq, productPriceId))

/// The operator's change to one price. Amounts that are not given stay as the data has them.
struct PriceChange : PriceKey {
    std::optional<std::int32_t> sc;
    std::optional<std::int32_t> hc;
    std::optional<std::int32_t> cash;
    bool withdrawn = false;
};
BOOST_DESCRIBE_STRUCT(PriceChange, (PriceKey), (sc, hc, cash, withdrawn))

/// The data's prices with the operator's changes, each of which also raises the version.
PriceList CurrentPrices(Transaction& db, const Economy& economy);

std::optional<protocol::ProductPrice> FindPrice(const PriceList& prices, PriceKey key);

void ChangePrice(Transaction& db, const PriceChange& change);

} // namespace backend
