#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// What the test store vouches for when it delivers a transaction.
struct StoreReceipt {
    std::string productId;
    std::string transactionId;
    /// The text that the game gave when it began the purchase.
    std::string developerPayload;

    /// The receipt's text: these fields as JSON, with an HMAC under the settings' receipt key.
    std::string Sign() const;

    /// Nothing for a text that Sign() did not make.
    static std::optional<StoreReceipt> Verify(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(StoreReceipt, (), (productId, transactionId, developerPayload))

} // namespace protocol
