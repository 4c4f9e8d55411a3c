#pragma once

#include "engine/scene/World.h"

namespace engine {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                    SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
BOOST_DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

enum class PurchaseProcessingResult { Complete, Pending };

/// A payment that the game has not confirmed yet.
struct StoreTransaction {
    std::string productId;
    std::string transactionId;
    std::string developerPayload;
    std::string receipt;
};
BOOST_DESCRIBE_STRUCT(StoreTransaction, (), (productId, transactionId, developerPayload, receipt))

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// A consumable.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    /// Blank unless the product is handed over with a payment.
    StoreTransaction transaction;
};

class IStoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A transaction that is left pending comes again after each start of the store, until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

protected:
    ~IStoreListener() = default;
};

/// What a phone's store would know from its own catalogue and keys.
struct StoreConfiguration {
    std::vector<StoreProduct> products;
    std::function<std::string(const StoreTransaction&)> signReceipt;
};

/// The phone's in-app purchases, as a test store that charges nothing.
class PlatformStore final : public Tracked {
public:
    static constexpr int kInterfaceVersion = 1;

    explicit PlatformStore(World&) {}
    static PlatformStore& Get() { return World::Current().Get<PlatformStore>(); }

    /// Answers a moment later, and then delivers what was left unconfirmed.
    void Initialize(IStoreListener* listener, StoreConfiguration configuration);
    const std::vector<StoreProduct>& Products() const { return mConfiguration.products; }
    /// Stands for a change of the store's own catalogue.
    void Restock(std::vector<StoreProduct> products) { mConfiguration.products = std::move(products); }
    const StoreProduct* WithId(std::string_view id) const;
    /// Shows the purchase sheet. The payload comes back inside the receipt.
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload);
    void ConfirmPendingPurchase(std::string_view transactionId);

private:
    void FinishInitializing();
    void Pay(StoreTransaction transaction);
    void Deliver(const StoreTransaction& transaction);
    void Refuse(const StoreTransaction& transaction, PurchaseFailureReason reason);
    StoreProduct ProductOf(const StoreTransaction& transaction) const;

    Ref<IStoreListener> mListener;
    StoreConfiguration mConfiguration;
};

} // namespace engine
