/*
 * Keeps a payment in a JSON ledger on disk until the listener confirms it. Initialize sets a
 * timer, after which the listener gets its answer and then the transactions still in the ledger.
 * InitiatePurchase ends in Refuse or, by way of the sheet, in Pay, which records first and
 * delivers second. The ledger is read from disk again for each use, so there is no copy in memory
 * to keep in step.
 */
#include "engine/device/PlatformStore.h"

#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSheet.h"

#include <random>

namespace engine {
namespace {

using Transactions = std::vector<StoreTransaction>;

constexpr double kStartSeconds = 0.2;

std::filesystem::path LedgerFile()
{
    return Application::Get().DataFolder() / "unconfirmed-purchases.json";
}

Transactions Unconfirmed()
{
    // No text, or text that does not parse, counts as an empty ledger.
    return TryFromJson<Transactions>(ReadFile(LedgerFile()).value_or("[]")).value_or(Transactions{});
}

bool KeepUnconfirmed(const Transactions& transactions)
{
    return WriteFileAtomically(LedgerFile(), ToJson(transactions));
}

std::string NewTransactionId()
{
    std::random_device entropy;
    // Padding gives each number eight hex digits, so 255 becomes 000000ff.
    return fmt::format("TEST.{:08x}-{:08x}-{:08x}", entropy(), entropy(), entropy());
}

} // namespace

void PlatformStore::Initialize(IStoreListener* listener, StoreConfiguration configuration)
{
    mListener = listener;
    mConfiguration = std::move(configuration);
    // Without this, a second call within the delay would bring the listener two answers.
    Scheduler::Current().CancelCalls(this);
    Scheduler::Current().CallAfter(kStartSeconds, {this, &PlatformStore::FinishInitializing});
}

void PlatformStore::FinishInitializing()
{
    if (!mListener)
        return;
    // With an empty catalogue the ledger is left as it is, for a later Initialize to deliver.
    if (Products().empty())
        return mListener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
    mListener->OnInitialized();
    // Deliver can rewrite the ledger. That does not disturb this loop, which runs over a list
    // already read.
    for (const StoreTransaction& transaction : Unconfirmed())
        Deliver(transaction);
}

const StoreProduct* PlatformStore::WithId(std::string_view id) const
{
    // The result points into the catalogue, so Restock or Initialize makes it invalid.
    const auto found = std::ranges::find(Products(), id, &StoreProduct::id);
    return found != Products().end() ? &*found : nullptr;
}

void PlatformStore::InitiatePurchase(const std::string& productId, const std::string& developerPayload)
{
    using enum PurchaseFailureReason;
    const StoreTransaction order{.productId = productId, .developerPayload = developerPayload};
    const StoreProduct* product = WithId(productId);
    if (!product || !product->availableToPurchase)
        return Refuse(order, ProductUnavailable);
    for (const StoreTransaction& earlier : Unconfirmed()) {
        // The listener gets the earlier transaction, with its id and receipt, and not the new
        // order.
        if (earlier.productId == productId)
            return Refuse(earlier, DuplicateTransaction);
    }

    const auto text = [](std::string_view key) { return World::Current().Get<Localization>().Get(key); };
    // The buttons answer after this method has returned, so they hold copies of the order and not
    // the product pointer.
    const auto refusing = [&](PurchaseFailureReason reason) {
        return Callback<>(this, [this, order, reason] { Refuse(order, reason); });
    };
    DeviceSheet::Show(product->metadata.localizedTitle,
                      fmt::format("{}\n{}", product->metadata.localizedPriceString, text("StoreSheetNoCharge")),
                      {{"ConfirmPurchase", text("StoreSheetBuy"), {this, [this, order] { Pay(order); }}},
                       {"CancelPurchase", text("StoreSheetCancel"), refusing(UserCancelled)},
                       {"DeclinePayment", text("StoreSheetDecline"), refusing(PaymentDeclined)},
                       {"FailPurchase", text("StoreSheetFail"), refusing(Unknown)}});
}

void PlatformStore::Pay(StoreTransaction transaction)
{
    transaction.transactionId = NewTransactionId();
    // The id has to be set by now, so that signReceipt sees it.
    transaction.receipt = mConfiguration.signReceipt(transaction);
    Transactions unconfirmed = Unconfirmed();
    unconfirmed.push_back(transaction);
    // If the game is killed between the write and the delivery, the next start delivers the
    // payment.
    if (KeepUnconfirmed(unconfirmed))
        Deliver(transaction);
    else
        Refuse({.productId = transaction.productId}, PurchaseFailureReason::PurchasingUnavailable);
}

void PlatformStore::ConfirmPendingPurchase(std::string_view transactionId)
{
    Transactions unconfirmed = Unconfirmed();
    std::erase_if(unconfirmed, [&](const StoreTransaction& held) { return held.transactionId == transactionId; });
    if (!KeepUnconfirmed(unconfirmed))
        Log::Warning("The store could not note that {} is confirmed, and will deliver it again", transactionId);
}

void PlatformStore::Deliver(const StoreTransaction& transaction)
{
    if (mListener && mListener->ProcessPurchase(ProductOf(transaction)) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(transaction.transactionId);
}

void PlatformStore::Refuse(const StoreTransaction& transaction, PurchaseFailureReason reason)
{
    if (mListener)
        mListener->OnPurchaseFailed(ProductOf(transaction), reason);
}

StoreProduct PlatformStore::ProductOf(const StoreTransaction& transaction) const
{
    // A transaction can outlive its catalogue entry. It is then handed over with a product that
    // has only the id.
    const StoreProduct* listed = WithId(transaction.productId);
    StoreProduct product = listed ? *listed : StoreProduct{.id = transaction.productId};
    product.transaction = transaction;
    return product;
}

} // namespace engine
