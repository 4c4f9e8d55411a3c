#pragma once

#include "game/app/BFManager.h"
#include "game/server/errors/RestResponseError.h"
#include "game/store/purchase/PurchaseRecords.h"

namespace engine {
struct HttpResponse;
}

namespace protocol {
struct PlayerLoginResponse;
}

namespace game {

/// Runs purchases, one at a time, with the platform's store and the game server. A payment is confirmed in the store
/// only once the server has dealt with it, so one that is interrupted is completed after the next sign-in.
class PurchaseManager final : public BFManager<PurchaseManager>, public IStoreListener {
public:
    /// The text, if any; whether to show it as an error; whether prices or the profile were refreshed.
    using FailureCallback = Callback<const std::string&, bool, bool>;

    static constexpr int EXTERNAL_COMPLETE_COM_ERROR_RETRY_LIMIT = 3;
    static constexpr double UNKNOWN_PURCHASE_ERROR_SECOND_DELAY = 2;

    /// After each sign-in.
    void ControlledStart();
    /// Calls exactly one of the two. Success comes before the new profile is installed.
    void BeginPurchase(const ProductPurchaseRequest& purchasingRequest, Callback<> success, FailureCallback failure);
    void ReprocessPendingPurchase(ProductExternalPurchaseResponse pr, bool addTransitionAndProgress = true);
    void RestorePurchases() const;

    /// These two give the localised "Error" for a product that the store does not sell.
    std::string GetLocalizedCurrencyAmount(const std::string& productCode) const;
    std::string GetLocalizedCurrencyCodeAndAmount(const std::string& productCode) const;
    const StoreProduct* GetProductFromStoreID(const std::string& storeID) const;

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    /// Acts as though the store had delivered this.
    void DebugProcessPurchase(const ProductExternalPurchaseResponse& response);

private:
    using Report = ProductExternalPurchaseResponse;
    using PendingItem = ProductPurchasePendingProcessingItem;

    /// All that ends with the purchase under way.
    struct Attempt {
        bool purchaseInProgress = false;
        ProductPurchaseRequest pendPurchasingRequest;
        Nullable<StoreProduct> pendProduct;
        /// The one transaction whose outcome ends this purchase.
        Nullable<std::string> transactionId;
        PurchaseFailureReason productFailureReason = PurchaseFailureReason::Unknown;
        bool errorRefreshedData = false;
        Callback<> successCallback;
        FailureCallback failureCallback;
        int externalPricingFileFailures = 0;
        int externalCompleteComErrorRetryCount = 0;
    };

    void InitializePurchasing();
    Sequence RetryInitialization();
    const StoreProduct* ProductOnSale(const std::string& productCode) const;
    Nullable<ProductPrice> ListedPrice() const;

    void SendExternalPurchase();
    std::string DeveloperPayload() const;
    void OnServerPurchaseIDSuccess(const ProductPurchaseIdResponse& answer);
    void OnServerPurchaseIdFailure(const RestResponseError& error);
    void ReloadPrices();
    void newPriceSuccess(const PlayerLoginResponse& answer);
    void newPriceFailure(const RestResponseError& error);

    void TakeDelivery(const Report& report, bool ofThisPurchase);
    void OfferPendingPurchase(const Report& report);
    void SendCompletion(const Report& report);
    Sequence ExternalCompleteRetryAfterDelay(Report report);
    void OnVerifyAnswer(const Report& report, const HttpResponse& response);
    void OnZRExternalPurchaseSuccess(const Report& report, const PlayerProductResponse& answer);
    void OnZRExternalPurchaseFailure(const Report& report, const RestResponseError& error);
    PendingItem Consume(const Report& report);
    bool IsOfThisPurchase(const Report& report) const { return attempt.transactionId == report.transactionId; }

    Sequence ReportUnknownError(Report report);
    void StopUnknownErrorRoutine() { unknownErrorDelayRoutine.Stop(); }
    void SendFailureReport(const Report& report);
    void OnZRPurchaseFailureConfirmation(const PlayerProductResponse& answer);

    void OnZRPurchaseSuccess(const PlayerProductResponse& answer);
    void OnZRPurchaseFailure(const RestResponseError& error);
    void PurchaseFailure(const std::string& text);
    void EndInFailure(const std::string& text, bool showError, bool refreshedData);
    Attempt PurchaseAttemptCleanup() { return std::exchange(attempt, {}); }

    /// Empty until the store has started.
    Ref<PlatformStore> storeController;
    Attempt attempt;
    int pendPurchaseProductId = 0;
    Nullable<ProductPrice> pendProductPrice;
    SequenceHandle unknownErrorDelayRoutine;
    std::vector<PendingItem> completedPurchasesInNeedOfProcessing;
};
BOOST_DESCRIBE_STRUCT(PurchaseManager, (Component), ())

} // namespace game
