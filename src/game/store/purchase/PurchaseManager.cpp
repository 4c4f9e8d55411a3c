/*
 * Starts the store, carries a purchase up to the payment and ends it either way. BeginPurchase
 * fills attempt, then either buys from the server alone or goes through SendExternalPurchase,
 * which has the server issue an id before the store is asked to charge. Outdated prices lead
 * through ReloadPrices and back, if the price still stands. Endings empty attempt before calling
 * the screen, and storeController stays empty until OnInitialized, so code that needs the store
 * checks it first.
 */
#include "game/store/purchase/PurchaseManager.h"

#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "protocol/Settings.h"
#include "protocol/StoreReceipt.h"

namespace game {
namespace {

constexpr double kStoreStartWaitSeconds = 2;

// Cash is in cents: 499 gives a price of 4.99, and dividing by 100.0 rather than 100 keeps the
// fraction. A price of 0 is listed but not available, so ProductOnSale turns it down.
StoreProduct ListingOf(const Products& product, const ProductPrice& price)
{
    const std::string title =
        price.quantity > 1 ? Format("{0:n0} {1}", price.quantity, product.productName) : product.productName;
    return {.id = price.externalPurchaseCode,
            .availableToPurchase = price.cash > 0,
            .metadata = {title, product.productName, StringUtils::doubleToCurrency(price.cash, true), "USD",
                         price.cash / 100.0}};
}

/// The test store has no catalogue of its own, so it is stocked from the price list.
StoreConfiguration TestStoreFor(const ProductPricingContainer& pricing)
{
    StoreConfiguration store;
    store.signReceipt = [](const StoreTransaction& paid) {
        return StoreReceipt{paid.productId, paid.transactionId, paid.developerPayload}.Sign();
    };
    for (const Products& product : pricing.productList) {
        for (const ProductPrice& price : product.pricing) {
            // The external code becomes the store's product id, so a price without one has no
            // place in the store. BeginPurchase buys such products from the server directly.
            if (!price.externalPurchaseCode.empty())
                store.products.push_back(ListingOf(product, price));
        }
    }
    return store;
}

} // namespace

REGISTER_COMPONENT(PurchaseManager)

void PurchaseManager::ControlledStart()
{
    BF_Logger::LogAppTrace("PurchaseManager:ControlledStart | Version {}, store interface {}",
                           Settings::Current().appVersion, PlatformStore::kInterfaceVersion);
    InitializePurchasing();
}

void PurchaseManager::InitializePurchasing()
{
    // ControlledStart runs after each sign-in, so a store that has already started must be left
    // alone here.
    if (storeController)
        return BF_Logger::LogAppTrace("PurchaseManager:InitializePurchasing - Already initialized.");
    BF_Logger::LogAppTrace("PurchaseManager:InitializePurchasing - About to initialize");
    // The stock is built from the price list as it stands at this moment; newPriceSuccess restocks
    // the store when the list changes.
    PlatformStore::Get().Initialize(this, TestStoreFor(GameManager::Instance()->productPricing));
}

void PurchaseManager::OnInitialized()
{
    BF_Logger::LogAppTrace("OnInitialized: PASS");
    // Setting this marks the store as ready. Until then lookups give null and SendExternalPurchase
    // turns to RetryInitialization.
    storeController = &PlatformStore::Get();
    for (const StoreProduct& product : storeController->Products()) {
        const ProductMetadata& about = product.metadata;
        BF_Logger::LogAppTrace("{} for {} {}", about.localizedTitle, about.isoCurrencyCode, about.localizedPriceString);
    }
}

// Leaves storeController empty, so a later InitializePurchasing tries again.
void PurchaseManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message)
{
    BF_Logger::LogError("OnInitializeFailed InitializationFailureReason:{} {}", NameOf(reason), message);
}

// Starts the store for the next purchase, not for this one. After two seconds the current attempt
// ends in failure either way, and only the text and the refresh flag depend on whether the store
// came up.
Sequence PurchaseManager::RetryInitialization()
{
    InitializePurchasing();
    co_await Seconds(kStoreStartWaitSeconds);
    if (storeController)
        EndInFailure(StringUtils::UIString("ErrorPurchaseBody"), true, true);
    else
        PurchaseFailure(StringUtils::UIString("PurchaseManagerNotInitialized"));
}

void PurchaseManager::RestorePurchases() const
{
    if (!storeController)
        return BF_Logger::LogError("RestorePurchases FAIL. Not initialized.");
    BF_Logger::LogError("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                        GameManager::clientPlatform);
}

const StoreProduct* PurchaseManager::GetProductFromStoreID(const std::string& storeID) const
{
    return storeController ? storeController->WithId(storeID) : nullptr;
}

// Null covers a store that has not started as well as a product that is listed but not available,
// so callers need a single check.
const StoreProduct* PurchaseManager::ProductOnSale(const std::string& productCode) const
{
    const StoreProduct* product = GetProductFromStoreID(productCode);
    return product && product->availableToPurchase ? product : nullptr;
}

std::string PurchaseManager::GetLocalizedCurrencyAmount(const std::string& productCode) const
{
    const StoreProduct* product = ProductOnSale(productCode);
    return product ? product->metadata.localizedPriceString : StringUtils::UIString("Error");
}

std::string PurchaseManager::GetLocalizedCurrencyCodeAndAmount(const std::string& productCode) const
{
    const StoreProduct* product = ProductOnSale(productCode);
    return product ? Format("{0} {1}", product->metadata.isoCurrencyCode, product->metadata.localizedPrice)
                   : StringUtils::UIString("Error");
}

// Looks up the attempt's request in the current price list, so attempt must be filled first. It
// returns a copy, which lets newPriceSuccess compare the price from the start with the one listed
// after a refresh.
Nullable<ProductPrice> PurchaseManager::ListedPrice() const
{
    const ProductPurchaseRequest& request = attempt.pendPurchasingRequest;
    const ProductPrice* price = GameManager::Instance()->productPricing.GetPrice(
        request.productType, request.productSeq, request.productPriceId);
    return price ? Nullable<ProductPrice>(*price) : std::nullopt;
}

void PurchaseManager::BeginPurchase(const ProductPurchaseRequest& purchasingRequest, Callback<> success,
                                    FailureCallback failure)
{
    // Without a failure callback there is nobody to tell, so the transition is ended and the popup
    // shown from here.
    if (!failure) {
        NavigationManager::EndTransition();
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), "No fail callback");
        return;
    }
    if (!success)
        return failure("No purchase request or success callback", true, false);
    // The new caller's callback is called directly. Going through EndInFailure would empty attempt
    // and end the purchase that is already running.
    if (attempt.purchaseInProgress)
        return failure(StringUtils::UIString("PurchaseInProgress"), true, false);

    // A fresh attempt also resets the retry counts and the refresh flag. The reason starts as
    // ProductUnavailable because PurchaseFailure hides errors for the default, Unknown, and a
    // failure before the store has spoken should be shown.
    attempt = {.purchaseInProgress = true,
               .pendPurchasingRequest = purchasingRequest,
               .productFailureReason = PurchaseFailureReason::ProductUnavailable,
               .successCallback = std::move(success),
               .failureCallback = std::move(failure)};
    pendProductPrice = ListedPrice();
    // No external code, whether null or empty, means the store is not involved: the server sells
    // the product itself, and its answer ends the attempt.
    if (purchasingRequest.externalPurchaseCode.value_or("").empty()) {
        return RestLibrary{}.PurchaseProduct({this, &PurchaseManager::OnZRPurchaseSuccess},
                                             {this, &PurchaseManager::OnZRPurchaseFailure}, purchasingRequest);
    }
    if (!pendProductPrice || pendProductPrice->externalPurchaseCode.empty())
        return PurchaseFailure("Missing purchase code");
    // A payment for the same product that was never settled is offered for completion first, so
    // the player is not charged twice.
    for (const PendingItem& item : completedPurchasesInNeedOfProcessing) {
        if (item.externalPurchaseResponse.storeSpecificId == pendProductPrice->externalPurchaseCode)
            return OfferPendingPurchase(item.externalPurchaseResponse);
    }
    SendExternalPurchase();
}

void PurchaseManager::SendExternalPurchase()
{
    if (!storeController) {
        StartSequence(RetryInitialization());
        return;
    }
    const StoreProduct* product = ProductOnSale(pendProductPrice->externalPurchaseCode);
    if (!product)
        return PurchaseFailure(StringUtils::UIString("ProductNotAvailable"));
    // ProcessPurchase takes a delivery as this purchase's only when this is set, so it has to be
    // in place before the store is asked to charge.
    attempt.pendProduct = *product;
    RestLibrary{}.PurchaseExternalSetup({this, &PurchaseManager::OnServerPurchaseIDSuccess},
                                        {this, &PurchaseManager::OnServerPurchaseIdFailure},
                                        attempt.pendPurchasingRequest);
}

// Made from the current server id both when the purchase is sent and when ProcessPurchase compares
// the delivery. For id 42 both sides hold the text "42", and a delivery made under id 41 does not
// match.
std::string PurchaseManager::DeveloperPayload() const
{
    return ToJson(PurchasePayload{std::to_string(pendPurchaseProductId)});
}

void PurchaseManager::OnServerPurchaseIDSuccess(const ProductPurchaseIdResponse& answer)
{
    // Stored before InitiatePurchase, as DeveloperPayload reads it in the next call.
    pendPurchaseProductId = answer.purchaseProductId;
    storeController->InitiatePurchase(pendProductPrice->externalPurchaseCode, DeveloperPayload());
}

void PurchaseManager::OnServerPurchaseIdFailure(const RestResponseError& error)
{
    if (error.restResponse == RestResponse::PRODUCT_PRICING_VER_MISMATCH) {
        // Only this path counts the mismatch, and newPriceSuccess goes on only when the count is
        // exactly 1.
        ++attempt.externalPricingFileFailures;
        return ReloadPrices();
    }
    // Or-ed in, so that a refresh noted earlier in the same attempt is not forgotten.
    attempt.errorRefreshedData |= error.restResponse == RestResponse::PRODUCT_UNAVAIL_TO_PURCHASE;
    PurchaseFailure(error.MessageOr("ProductNotAvailable"));
}

// Fetches the player's data anew to get current prices. The flag is set before the answer is
// known, so any failure that follows tells the screen to refresh.
void PurchaseManager::ReloadPrices()
{
    attempt.errorRefreshedData = true;
    BF_Logger::LogAppTrace(
        "PurchaseManager:OnZRPurchaseFailure | Server indicated we had incorrect pricing version number");
    AuthManager::getAuthInstance().initialPlayerGet({this, &PurchaseManager::newPriceSuccess},
                                                    {this, &PurchaseManager::newPriceFailure});
}

// Goes on with the purchase once at most. A first mismatch at setup makes the count 1, and if the
// listed price is unchanged the setup is sent again; a second makes it 2 and ends the purchase. A
// mismatch that came through OnZRPurchaseFailure leaves the count at 0, so there the prices are
// refreshed but the purchase ends.
void PurchaseManager::newPriceSuccess(const PlayerLoginResponse& answer)
{
    const bool refreshed = GameManager::Instance()->HandlePricing(answer);
    // The store is restocked before SendExternalPurchase looks the product up again, so both work
    // from the new list.
    if (refreshed && storeController)
        storeController->Restock(TestStoreFor(GameManager::Instance()->productPricing).products);
    // The player agreed to the price that was shown, and to no other.
    if (!refreshed || attempt.externalPricingFileFailures != 1 || ListedPrice() != pendProductPrice)
        return PurchaseFailure(StringUtils::UIString("PriceChangeRefresh"));
    BF_Logger::LogAppTrace("PurchaseManager:newPriceSuccess | Pricing file successfully downloaded for external ID");
    // The request still carries the old pricing version, and the server would refuse it again
    // without this.
    attempt.pendPurchasingRequest.version = answer.productVersion;
    SendExternalPurchase();
}

void PurchaseManager::newPriceFailure(const RestResponseError& error)
{
    BF_Logger::LogAppTrace("PurchaseManager:newPriceFailure | Pricing file filed to download.");
    PurchaseFailure(error.MessageOr("PriceChangeRefresh"));
}

// The attempt is taken out before the callback runs, so the screen may begin another purchase from
// inside it. The local copy keeps the request for the analytics call at the end.
void PurchaseManager::OnZRPurchaseSuccess(const PlayerProductResponse& answer)
{
    const Attempt ended = PurchaseAttemptCleanup();
    Guarded("The screen's purchase callback", [&] { ended.successCallback(); });
    GameManager::Instance()->HandlePlayerProductResponse(answer);
    AnalyticsManager::PurchaseRequest(ended.pendPurchasingRequest);
}

void PurchaseManager::OnZRPurchaseFailure(const RestResponseError& error)
{
    // The purchase is about to end or start over, so a failure report still waiting on its delay
    // must not go out afterwards.
    StopUnknownErrorRoutine();
    if (error.restResponse == RestResponse::PRODUCT_PRICING_VER_MISMATCH)
        return ReloadPrices();

    std::string text = error.MessageOr("ServerGenError");
    // The server may refuse and send corrected player data along. That data is installed at once,
    // and the player is told of it in text added to the error.
    if (error.restResponse == RestResponse::HTTP_VALIDATION_W_DATA && !error.objectResponse.empty()) {
        attempt.errorRefreshedData = true;
        BF_Logger::LogAppTrace("PurchaseManager:OnZRPurchaseFailure | Server indicated a problem and sent updated "
                               "player data to try to fix it");
        if (const auto correction = TryFromJson<PlayerProductResponse>(error.objectResponse)) {
            GameManager::Instance()->HandlePlayerProductResponse(*correction);
            text += StringUtils::UIString("PlayerInfoUpdated");
        } else {
            BF_Logger::LogError("Purchase manager error PlayerProductResponse could not be processed");
        }
    }
    PurchaseFailure(text);
}

void PurchaseManager::PurchaseFailure(const std::string& text)
{
    const PurchaseFailureReason reason = attempt.productFailureReason;
    // A player who cancelled needs no error message, and Unknown is not shown either. In both
    // cases the callback still runs, with showError false, so the screen can stop waiting.
    const bool showError = reason != PurchaseFailureReason::UserCancelled && reason != PurchaseFailureReason::Unknown;
    if (showError)
        BF_Logger::LogError("**** Purchasing failure inside manager: {} {} ", NameOf(reason), text);
    else
        BF_Logger::LogAppTrace("**** Purchasing not completed inside manager: {} {} ", NameOf(reason), text);
    EndInFailure(text, showError, attempt.errorRefreshedData);
}

// The common end of every failed attempt. The cleanup empties attempt before the callback runs, so
// the screen may begin a new purchase from inside it, and the returned temporary keeps the
// callback alive during the call. Exceptions derived from std::exception are logged and go no
// further.
void PurchaseManager::EndInFailure(const std::string& text, bool showError, bool refreshedData)
{
    try {
        PurchaseAttemptCleanup().failureCallback(text, showError, refreshedData);
    } catch (const std::exception& error) {
        BF_Logger::LogError("Error calling back after purchase failure: {}", error.what());
    }
}

} // namespace game
