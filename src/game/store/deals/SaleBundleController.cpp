/*
 * Lists the sale bundles and buys one when its button is pressed. ShowList copies the bundles from
 * SaleBundleManager into mListEntries, which feeds the list view, so later changes in the manager
 * do not reach these entries until it runs again. A purchase goes out from
 * HandleDetailItemPurchaseButtonPush and comes back in OnBought, which installs the new list and
 * asks for the wallet separately.
 */
#include "game/store/deals/SaleBundleController.h"

#include "engine/device/DeviceDescription.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/server/screens/ServerCall.h"
#include "game/store/deals/SaleBundleManager.h"
#include "game/store/deals/SaleBundlePanel.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

/// A deal's answer does not say what it granted.
void RefreshWallet()
{
    const Ref<GameManager> session = GameManager::Instance();
    const auto install = [](const PlayerProductResponse& answer) {
        // Comes first, so that the response handled on the next line is the update it applies to.
        CurrencyCounts::TickupNextUpdate();
        GameManager::Instance()->HandlePlayerProductResponse(answer);
    };
    // A failure is ignored, since the purchase itself has already gone through.
    RestLibrary{}.GetPlayerProductList(
        {session.Get(), install}, [](const RestResponseError&) {}, false);
}

} // namespace

REGISTER_COMPONENT(SaleBundleController)

void SaleBundleController::OnStart()
{
    // Has to be set before ShowList, because repopulating asks this object for the items.
    mListViewAdapter->setContentController(this);
    if (ServerDataCacheManager::ShouldDataBeRefreshed(ServerCacheDataType::SALE_BUNDLE_SUMMARY))
        Fetch();
    else
        ShowList();
}

void SaleBundleController::OnDisable()
{
    // Marked bundles leave the manager's list here, when the tab is left.
    SaleBundleManager::TrimPurchasedFromList();
}

void SaleBundleController::Fetch()
{
    const auto show = [this](const SaleBundleResponse& answer) {
        // The manager takes the answer first, as ShowList reads from it.
        SaleBundleManager::UpdateSaleBundles(answer);
        ShowList();
    };
    const ServerCall call{.onFailure = {this, &SaleBundleController::GenericFailure}};
    call.Send(&RestLibrary::GetSalesBundles, {this, show});
}

void SaleBundleController::ShowList()
{
    mListEntries = SaleBundleManager::saleBundles();
    mEmptyNotice->SetActive(mListEntries.empty());
    mListViewAdapter->repopulateItems();
}

void SaleBundleController::updateListItemData(int index, SceneObject& item)
{
    item.GetComponent<SaleBundlePanel>()->InitPanel(mListEntries.at(index),
                                                    {this, &SaleBundleController::HandleDetailItemPurchaseButtonPush});
}

void SaleBundleController::updateListItemButton(SceneObject& item)
{
    item.GetComponent<SaleBundlePanel>()->UpdatePanelState();
}

void SaleBundleController::updateViewedStatus(int viewedIndex)
{
    // An index outside the entries, such as -1, is ignored.
    if (viewedIndex >= 0 && viewedIndex < std::ssize(mListEntries))
        SaleBundleManager::MarkBundleViewed(mListEntries[viewedIndex]);
}

void SaleBundleController::HandleDetailItemPurchaseButtonPush(int bundleId)
{
    const auto bundle = std::ranges::find(mListEntries, bundleId, &SaleBundle::bundle_id);
    if (bundle == mListEntries.end() || NavigationManager::IsInTransition(false))
        return;
    // OnBought gets a list of bundles but not the id of the one bought, so it is kept here.
    mItemPurchaseInProgress = bundleId;
    const ServerCall call{.onFailure = {this, &SaleBundleController::GenericFailure}};
    call.Send(&RestLibrary::BuySalesBundle, {this, &SaleBundleController::OnBought},
              SaleBundleBuyRequest{bundleId, bundle->bundle_cost, UniqueDeviceId()});
}

void SaleBundleController::OnBought(const SaleBundleResponse& answer)
{
    using enum ServerCacheDataType;
    BF_Logger::LogDebug("Sale Bundle purchase success");
    SaleBundleManager::MarkBundlePurchased(mItemPurchaseInProgress);
    mListViewAdapter->updateButtonState();
    // The old entries go before UpdateSaleBundles, which writes SALE_BUNDLE_SUMMARY anew. The
    // other way round, the fresh entry would be removed and the next visit would fetch again.
    for (const auto stale : {SALES_BUNDLES, SALE_BUNDLE_SUMMARY, COSMETIC_SUMMARY, PACKS_SUMMARY, PROFILE_SUMMARY})
        ServerDataCacheManager::RemoveCacheEntry(stale);
    SaleBundleManager::UpdateSaleBundles(answer);
    ShowList();
    RefreshWallet();
}

void SaleBundleController::GenericFailure(const RestResponseError& error)
{
    // A failure that arrives after the tab was left is not shown. Fetch is handed on even after a
    // failed purchase, so it is the list that gets loaded again and not the purchase that gets
    // repeated.
    if (IsActiveAndEnabled())
        game::GenericFailure(error, {this, &SaleBundleController::Fetch}, {.playSound = false});
}

} // namespace game
