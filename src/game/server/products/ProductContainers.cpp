/*
 * Looks up entries in the server's price list and in the player's holdings by product type and
 * sequence number. Both containers share two templates, one that points at the first match and one
 * that copies out the matches, because both record types carry the same two key fields. A price is
 * reached in two steps: type and id pick the product, then the price id picks among that product's
 * own prices.
 */
#include "game/server/products/ProductContainers.h"

#include "game/app/ServerTimeManager.h"

namespace game {
namespace {

using ProductType = BFM_Enums::ProductType;

template <class Product>
const Product* FindProduct(const std::vector<Product>& list, ProductType type, int sequence)
{
    const auto found = std::ranges::find_if(
        list, [=](const Product& product) { return product.productType == type && product.productSeq == sequence; });
    // The end iterator must not be dereferenced, so a miss becomes null before an address is
    // taken.
    return found != list.end() ? &*found : nullptr;
}

// The matches are copies in list order, so they outlive a change of the list; no match gives an
// empty vector.
template <class Product>
std::vector<Product> OfType(const std::vector<Product>& list, ProductType type)
{
    std::vector<Product> matches;
    std::ranges::copy_if(list, std::back_inserter(matches),
                         [type](const Product& held) { return held.productType == type; });
    return matches;
}

} // namespace

const ProductPrice* ProductPricingContainer::GetPrice(ProductType prodType, int productTypeId, int productPriceId) const
{
    const Products* product = GetPriceListByTypeAndID(prodType, productTypeId);
    if (!product)
        return nullptr;
    // Only this product's prices are searched, so an id that exists under another product alone
    // gives null.
    const auto found = std::ranges::find(product->pricing, productPriceId, &ProductPrice::productPriceId);
    return found != product->pricing.end() ? &*found : nullptr;
}

const Products* ProductPricingContainer::GetPriceListByTypeAndID(ProductType prodType, int productTypeId) const
{
    return FindProduct(productList, prodType, productTypeId);
}

std::vector<Products> ProductPricingContainer::GetProductsByType(ProductType prodType) const
{
    return OfType(productList, prodType);
}

std::string ProductPricingContainer::GetProductNameByTypeAndID(ProductType prodType, int productTypeId) const
{
    const Products* product = GetPriceListByTypeAndID(prodType, productTypeId);
    return product ? product->productName : "";
}

std::vector<std::string> ProductPricingContainer::GetIAPProductCodes() const
{
    std::vector<std::string> codes;
    for (const Products& product : productList) {
        for (const ProductPrice& price : product.pricing) {
            // A product with three prices, one of them without a store code, adds two entries.
            if (!price.externalPurchaseCode.empty())
                codes.push_back(price.externalPurchaseCode);
        }
    }
    return codes;
}

const ProductItem* PlayerProductContainer::GetItem(ProductType prodType, int id) const
{
    return FindProduct(productItemList, prodType, id);
}

std::vector<ProductItem> PlayerProductContainer::GetProductsByType(ProductType prodType) const
{
    return OfType(productItemList, prodType);
}

// Only the timestamp is set; the other fields keep their defaults.
ProductsUsedRequest MakeProductsUsedRequest()
{
    return {.timestamp = ServerTimeManager::GetTimestamp()};
}

} // namespace game
