/*
 * Takes a payment from the store's event to the server's answer. ProcessPurchase or
 * OnPurchaseFailed makes a report of the event; deliveries wait in
 * completedPurchasesInNeedOfProcessing while SendCompletion asks the server, and Consume then
 * closes them in the store. An answer whose transaction matches attempt.transactionId also ends
 * the purchase under way, while other transactions are settled without touching it. When the
 * connection fails, the report is sent again after a delay, and in the end the player is asked.
 */
#include "game/store/purchase/PurchaseManager.h"
#include "engine/net/HttpClient.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/server/screens/ServerCall.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/store/attribution/AttributionObject.h"
#include "game/ui/popups/ModalManager.h"
#include "protocol/Settings.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

constexpr double kVerifyDelaySeconds = 3;
constexpr double kVerifyTimeoutSeconds = 30;

// Undoes the DEBUG level that TakeDelivery sets for the time of the server call. With remote
// logging enabled the level is left as it is.
void RestoreLogLevel()
{
    const auto logger = BF_Logger::Instance();
    if (logger && !logger->RemoteLoggingEnabled())
        BF_Logger::SetLoggingLevel(BF_Logger::LOGGING_LEVEL);
}

// The body is encrypted with the player's id and the current default key, the same pair with which
// OnVerifyAnswer decrypts the answer.
HttpRequest VerifyRequest(const ProductExternalPurchaseResponse& report)
{
    const PlayerAuth& player = AuthManager::currentPlayerAuth();
    const auto body = ZREncryption::TryEncrypt(ToJson(report), player.playerId, ZREncryption::DefaultKey::Current);
    return {.url = GameManager::Instance()->activeAPIURL + "api/tw/secure/user/verify",
            .method = "POST",
            .headers = {{"Client-Version", Settings::Current().appVersion},
                        {"Client-Platform", GameManager::clientPlatform},
                        {"Authentication", player.authToken},
                        {"Client-Locale", "en_US"},
                        {"Content-Type", "application/json; charset=UTF-8"}},
            .body = body.value_or(""),
            .totalSeconds = kVerifyTimeoutSeconds};
}

} // namespace

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const StoreProduct& product)
{
    BF_Logger::LogAppTrace("ProcessPurchase: PASS. PurchaseId: '{1}'  Product: '{0}'", product.id,
                           pendPurchaseProductId);
    // With no server id, no product awaited and the preference set, the transaction is completed
    // at once: nothing is queued or sent to the server, and a second preference records that this
    // happened.
    if (pendPurchaseProductId == 0 && !attempt.pendProduct && PrefManager::GetBool(PrefManager::pref_forceIAPConfirm)) {
        PrefManager::SetBool(PrefManager::pref_forceIAPConfirmCompleted, true);
        return PurchaseProcessingResult::Complete;
    }
    // The payload must equal the one InitiatePurchase was given. A transaction left from an
    // earlier purchase of the same product carries another server id, so it is not mistaken for
    // this one.
    TakeDelivery(MakeExternalPurchaseResponse(pendPurchaseProductId, product),
                 attempt.pendProduct && product.transaction.developerPayload == DeveloperPayload());
    // Pending keeps the transaction open in the store until Consume confirms it, so a payment is
    // not lost if the game stops before the server answers.
    return PurchaseProcessingResult::Pending;
}

void PurchaseManager::DebugProcessPurchase(const ProductExternalPurchaseResponse& response)
{
    BF_Logger::LogAppTrace("DebugProcessPurchase: PurchaseId: '{1}'  Product: '{0}'", response.storeSpecificId,
                           pendPurchaseProductId);
    // There is no StoreProduct here to give a developer payload, so the match goes by the store's
    // product id.
    TakeDelivery(response, attempt.pendProduct && attempt.pendProduct->id == response.storeSpecificId);
}

void PurchaseManager::TakeDelivery(const Report& report, bool ofThisPurchase)
{
    // From here on the transaction id decides which answers end the purchase. Stopping the routine
    // matters when the store first said Unknown and then delivered: otherwise the delayed failure
    // report would still go out.
    if (ofThisPurchase) {
        attempt.transactionId = report.transactionId;
        StopUnknownErrorRoutine();
    } else {
        BF_Logger::LogError("********** pending product was null.   This was just after init and is an attempt to "
                            "resolve pending transactions");
    }
    // Queued before the report is sent, so that Consume finds the entry when the answer comes. A
    // delivery from elsewhere gets a blank request, because the attempt's request may be for
    // another product.
    completedPurchasesInNeedOfProcessing.push_back(
        {ofThisPurchase ? attempt.pendPurchasingRequest : MakeProductPurchaseRequest({}, 0, 0), report});
    BF_Logger::SetLoggingLevel(BFM_Enums::LogLevel::DEBUG);
    SendCompletion(report);
}

// Offers to finish a payment that already exists instead of starting a new one. The report is
// copied into the callback, since the caller's may be gone by the time the player presses a
// button. Cancelling ends the purchase with no text and no error, and leaves the queued entry for
// a later offer.
void PurchaseManager::OfferPendingPurchase(const Report& report)
{
    CentralDispatch::OnProgressDone.Raise();
    ModalManager::showRetryCancel(StringUtils::UIString("PurchasePending"),
                                  StringUtils::UIString("CompletedPurchasePending"), nullptr,
                                  {this, [this, report] { ReprocessPendingPurchase(report); }},
                                  {this, [this] { EndInFailure({}, false, false); }});
}

void PurchaseManager::ReprocessPendingPurchase(ProductExternalPurchaseResponse pr, bool addTransitionAndProgress)
{
    if (addTransitionAndProgress)
        BeginServerWait();
    BF_Logger::LogAppTrace("PurchaseManager:ReprocessPendingPurchase | {}", DebugPrint(pr));
    // The purchase under way adopts the older transaction when both are for the same store
    // product. Without this the server's answer would count as another purchase's, and the attempt
    // would stay in progress.
    if (attempt.purchaseInProgress && attempt.pendPurchasingRequest.externalPurchaseCode == pr.storeSpecificId)
        attempt.transactionId = pr.transactionId;
    if (!pr.wasSuccessful) {
        BF_Logger::LogAppTrace("PurchaseManager:ReprocessPendingPurchase | The failure is sent again as a success");
        pr.wasSuccessful = true;
        pr.failureReasonCode = 0;
    }
    SendCompletion(pr);
}

// Both callbacks carry their own copy of the report, as the answer must be matched to its
// transaction and several reports can be on their way at once.
void PurchaseManager::SendCompletion(const Report& report)
{
    RestLibrary{}.PurchaseExternalComplete(
        {this, [this, report](const PlayerProductResponse& answer) { OnZRExternalPurchaseSuccess(report, answer); }},
        {this, [this, report](const RestResponseError& error) { OnZRExternalPurchaseFailure(report, error); }}, report);
}

// Confirms the transaction in the store and drops it from the queue. Call it only when the server
// has dealt with the payment, since afterwards the store has nothing left to deliver.
PurchaseManager::PendingItem PurchaseManager::Consume(const Report& report)
{
    PlatformStore::Get().ConfirmPendingPurchase(report.transactionId);
    const auto isOfReport = [&](const PendingItem& item) {
        return item.externalPurchaseResponse.transactionId == report.transactionId;
    };
    std::vector<PendingItem>& pending = completedPurchasesInNeedOfProcessing;
    const auto found = std::ranges::find_if(pending, isOfReport);
    // Copied before the erase, which removes every entry of this transaction, as both a failure
    // and a delivery can queue one. If none is found, the result is the report with a blank
    // request.
    const PendingItem item = found != pending.end() ? *found : PendingItem{{}, report};
    std::erase_if(pending, isOfReport);
    return item;
}

void PurchaseManager::OnZRExternalPurchaseSuccess(const Report& report, const PlayerProductResponse& answer)
{
    RestoreLogLevel();
    BF_Logger::LogAppTrace("PurchaseManager:OnZRExternalPurchaseSuccess | {}", ToJson(answer.productResponse));
    const PendingItem item = Consume(report);
    const StoreProduct* product = GetProductFromStoreID(report.storeSpecificId);
    if (const Ref<AttributionObject> attribution = AttributionObject::Instance(); attribution && product)
        attribution->SendPurchaseAttribution(item, *product);
    // OnZRPurchaseSuccess installs the profile and logs the request itself, so the lines below
    // serve only transactions that are not part of the purchase under way.
    if (IsOfThisPurchase(report))
        return OnZRPurchaseSuccess(answer);
    GameManager::Instance()->HandlePlayerProductResponse(answer);
    AnalyticsManager::PurchaseRequest(item.purchaseRequest);
}

void PurchaseManager::OnZRExternalPurchaseFailure(const Report& report, const RestResponseError& error)
{
    RestoreLogLevel();
    // The payment is closed in the store for this error, whichever purchase it belongs to. After
    // other errors it stays queued, and BeginPurchase offers it again when the same product is
    // bought.
    if (error.restResponse == RestResponse::IAP_CONFIRM_ERROR) {
        BF_Logger::LogAppTrace("PurchaseManager:OnZRExternalPurchaseFailure | Server indicated an IAP Confirm Error on "
                               "{}. Marking as confirmed in store",
                               report.storeSpecificId);
        Consume(report);
    }
    if (!IsOfThisPurchase(report))
        return;
    // The server has answered and refused, so sending the same report again is left to the player.
    // Only communication errors go on to the retries below.
    if (!error.IsComError())
        return OnZRPurchaseFailure(error);

    // The first three communication failures raise the count to 1, 2 and 3 and each starts a
    // delayed retry; the fourth shows the popup. The count lasts as long as the attempt, so after
    // a retry from the popup the next such failure shows the popup again at once.
    if (int& retries = attempt.externalCompleteComErrorRetryCount; retries < EXTERNAL_COMPLETE_COM_ERROR_RETRY_LIMIT) {
        BF_Logger::LogAppTrace("OnZRExternalPurchaseFailure: RetryingCount: {}", ++retries);
        StartSequence(ExternalCompleteRetryAfterDelay(report));
        return;
    }
    // The busy indicator makes way for the popup, and comes back with the retry.
    CentralDispatch::OnProgressDone.Raise();
    ModalManager::showRetryCancel(StringUtils::UIString("CommError"), StringUtils::UIString("CommErrorRetry"), nullptr,
                                  {this, [this, report] { ReprocessPendingPurchase(report); }},
                                  {this, [this, error] { OnZRPurchaseFailure(error); }});
}

// The report is taken by value because the coroutine goes on after its caller has returned, when a
// reference would dangle.
Sequence PurchaseManager::ExternalCompleteRetryAfterDelay(Report report)
{
    co_await Seconds(kVerifyDelaySeconds);
    World::Current().Get<HttpClient>().Send(
        VerifyRequest(report), {this, [this, report](const HttpResponse& answer) { OnVerifyAnswer(report, answer); }});
}

void PurchaseManager::OnVerifyAnswer(const Report& report, const HttpResponse& response)
{
    if (response.status != int(RestResponse::HTTP_OK)) {
        BF_Logger::LogError("PurchaseManager:ExternalCompleteRetryAfterDelay | {}", response.ErrorText());
        // An error status that did arrive keeps its own code, while no answer at all becomes a
        // communication error, the kind that is retried.
        return OnZRExternalPurchaseFailure(report, response.WasAnswered() ? RestResponseError(response)
                                                                          : RestResponseError::GenerateCommError());
    }
    const auto json = ZREncryption::TryDecrypt(response.body, AuthManager::currentPlayerAuth().playerId,
                                               ZREncryption::DefaultKey::Current, true);
    const auto answer = TryFromJson<PlayerProductResponse>(json.value_or(""));
    // An answer without a player response is not accepted as a success, so the payment is not
    // consumed on the strength of it.
    if (answer && answer->playerResponse)
        return OnZRExternalPurchaseSuccess(report, *answer);
    BF_Logger::LogError("PurchaseManager:ExternalCompleteRetryAfterDelay | The answer cannot be read");
    OnZRExternalPurchaseFailure(report, {});
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason)
{
    using enum PurchaseFailureReason;
    if (!GameManager::Instance())
        return;
    // Kept for later: PurchaseFailure reads it to decide whether to show an error, and the
    // confirmation handler takes its text from it.
    attempt.productFailureReason = reason;
    const Report report = MakeExternalPurchaseResponse(pendPurchaseProductId, product, reason);
    // In these two cases a transaction already exists, so it is queued and offered for completion
    // and not reported as failed.
    if (reason == ExistingPurchasePending || reason == DuplicateTransaction) {
        completedPurchasesInNeedOfProcessing.push_back({MakeProductPurchaseRequest({}, 0, 0), report});
        OfferPendingPurchase(report);
    } else if (reason == Unknown) {
        // One timer at a time: a second Unknown replaces the first, so only one delayed report is
        // sent.
        StopUnknownErrorRoutine();
        unknownErrorDelayRoutine = StartSequence(ReportUnknownError(report));
    } else {
        SendFailureReport(report);
    }
}

Sequence PurchaseManager::ReportUnknownError(Report report)
{
    // A store may still deliver the transaction after it has said this.
    co_await Seconds(UNKNOWN_PURCHASE_ERROR_SECOND_DELAY);
    SendFailureReport(report);
}

void PurchaseManager::SendFailureReport(const Report& report)
{
    // A good answer here means only that the server took note of the failure, so it has a handler
    // of its own that still ends the purchase in failure.
    RestLibrary{}.PurchaseExternalComplete({this, &PurchaseManager::OnZRPurchaseFailureConfirmation},
                                           {this, &PurchaseManager::OnZRPurchaseFailure}, report);
}

void PurchaseManager::OnZRPurchaseFailureConfirmation(const PlayerProductResponse& answer)
{
    GameManager::Instance()->HandlePlayerProductResponse(answer);
    // The reason's name is a string key, so that the player reads why the store refused and not its code.
    const PurchaseFailureReason reason = attempt.productFailureReason;
    PurchaseFailure(reason == PurchaseFailureReason::UserCancelled ? "" : StringUtils::UIString(NameOf(reason)));
}

} // namespace game
