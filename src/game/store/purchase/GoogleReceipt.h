/*
 * Plain records for unpacking a receipt step by step, each described to Boost.Describe by the
 * names of its members, so renaming a member also changes the name that reflection sees.
 */
#pragma once

#include "game/Prelude.h"

// The layers of a phone store's receipt. Each holds the next as JSON text.

namespace game {

struct GoogleReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
BOOST_DESCRIBE_STRUCT(GoogleReceipt, (), (Store, TransactionID, Payload))

struct GoogleReceiptPayloadJson {
    std::string json;
    std::string skuDetails;
};
BOOST_DESCRIBE_STRUCT(GoogleReceiptPayloadJson, (), (json, skuDetails))

struct GoogleReceiptPayload {
    std::string packageName;
    std::string productId;
    std::string purchaseToken;
};
BOOST_DESCRIBE_STRUCT(GoogleReceiptPayload, (), (packageName, productId, purchaseToken))

struct GoogleReceiptSkuDetails {
    // Millionths of the currency unit, so 4990000 is 4.99. A 32-bit count would overflow above
    // about 2147 units.
    std::int64_t price_amount_micros = 0;
    std::string price_currency_code;
};
BOOST_DESCRIBE_STRUCT(GoogleReceiptSkuDetails, (), (price_amount_micros, price_currency_code))

} // namespace game
