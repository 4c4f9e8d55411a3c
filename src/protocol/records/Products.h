#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

/// One way to buy a product.
struct ProductPrice {
    std::int32_t productPriceId = 0;
    std::int32_t levelAvailableAt = 0;
    std::int32_t quantity = 0;
    std::int32_t sc = 0;
    std::int32_t hc = 0;
    /// In cents.
    std::int32_t cash = 0;
    /// The platform store's product id; empty when paid with coins or gems.
    std::string externalPurchaseCode;
    /// How many of the quantity's units are shown as a gift.
    std::int32_t bonus = 0;
    std::string headerText;
    std::string displayImageName;
    std::string quantityText;
    bool inGame = false;

    bool operator==(const ProductPrice&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProductPrice, (),
                      (productPriceId, levelAvailableAt, quantity, sc, hc, cash, externalPurchaseCode, bonus,
                       headerText, displayImageName, quantityText, inGame))

/// An entry of the price list, identified by its type and its sequence number within the type.
struct Products {
    std::string productName;
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    std::int32_t productSeq = 0;
    std::int32_t displayOrder = 0;
    std::vector<ProductPrice> pricing;

    /// Orders by display order; every product sorts after a missing one.
    int CompareTo(const Products* other) const
    {
        if (!other || displayOrder > other->displayOrder)
            return 1;
        return displayOrder < other->displayOrder ? -1 : 0;
    }
};
BOOST_DESCRIBE_STRUCT(Products, (), (productName, productType, productSeq, displayOrder, pricing))

/// The sequence numbers of the CURRENCY products.
constexpr std::int32_t kCoinsProductSeq = 1;
constexpr std::int32_t kGemsProductSeq = 2;
constexpr std::int32_t kStarsProductSeq = 3;

/// Something the player owns.
struct ProductItem {
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    std::int32_t productSeq = 0;
    std::int32_t quantity = 0;
    std::int32_t level = 0;
    std::int32_t levelAvailable = 0;
};
BOOST_DESCRIBE_STRUCT(ProductItem, (), (productType, productSeq, quantity, level, levelAvailable))

struct PlayerProductResponse {
    std::int32_t version = 0;
    engine::Nullable<PlayerResponse> playerResponse;
    std::vector<ProductItem> productResponse;

    const ProductItem* GetItem(BFM_Enums::ProductType prodType, std::int32_t id) const
    {
        for (const ProductItem& item : productResponse) {
            if (item.productType == prodType && item.productSeq == id)
                return &item;
        }
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerProductResponse, (), (version, playerResponse, productResponse))

struct ProductPurchaseRequest {
    std::int32_t version = 0;
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    std::int32_t productSeq = 0;
    std::int32_t productPriceId = 0;
    /// For the season pass, the season's number.
    std::int32_t qty = 0;
    std::int32_t agreedSc = 0;
    std::int32_t agreedHc = 0;
    engine::Nullable<std::string> agreedCash;
    engine::Nullable<std::string> externalPurchaseCode;
    std::int32_t leftoverSc = 0;
    std::int32_t leftoverHc = 0;
    std::string uniqueDeviceId;
};
BOOST_DESCRIBE_STRUCT(ProductPurchaseRequest, (),
                      (version, productType, productSeq, productPriceId, qty, agreedSc, agreedHc, agreedCash,
                       externalPurchaseCode, leftoverSc, leftoverHc, uniqueDeviceId))

struct ProductPurchaseIdResponse {
    std::int32_t purchaseProductId = 0;
};
BOOST_DESCRIBE_STRUCT(ProductPurchaseIdResponse, (), (purchaseProductId))

/// What the platform store said about a purchase, passed on to the server.
struct ProductExternalPurchaseResponse {
    std::int32_t productPurchaseId = 0;
    bool wasSuccessful = false;
    std::string storeSpecificId;
    std::int32_t failureReasonCode = 0;
    std::string receipt;
    std::string transactionId;
    std::string isoCurrencyCode;
    std::string localizedDescription;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string uniqueDeviceId;
};
BOOST_DESCRIBE_STRUCT(ProductExternalPurchaseResponse, (),
                      (productPurchaseId, wasSuccessful, storeSpecificId, failureReasonCode, receipt, transactionId,
                       isoCurrencyCode, localizedDescription, localizedPriceString, localizedTitle, uniqueDeviceId))

/// The developer payload of a store purchase, which comes back inside its receipt.
struct PurchasePayload {
    /// The set-up's purchase id, in decimal.
    std::string pendingPurchaseID;
};
BOOST_DESCRIBE_STRUCT(PurchasePayload, (), (pendingPurchaseID))

struct UsedProduct {
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    std::int32_t productSeq = 0;
};
BOOST_DESCRIBE_STRUCT(UsedProduct, (), (productType, productSeq))

struct ProductsUsedRequest {
    std::vector<UsedProduct> productsUsed;
    engine::DateTime timestamp;
};
BOOST_DESCRIBE_STRUCT(ProductsUsedRequest, (), (productsUsed, timestamp))

struct ProductsUsedResponse {
    std::vector<ProductItem> productResponse;
};
BOOST_DESCRIBE_STRUCT(ProductsUsedResponse, (), (productResponse))

struct Boost {
    std::int32_t productType = 0;
    std::int32_t productSeq = 0;
    std::int32_t productPriceId = 0;
    std::int32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(Boost, (), (productType, productSeq, productPriceId, quantity))

struct Upgrade {
    std::int32_t productType = 0;
    std::int32_t productSeq = 0;
    std::int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(Upgrade, (), (productType, productSeq, level))

} // namespace protocol
