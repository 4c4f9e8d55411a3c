/*
 * Holds the current sale bundles in memory and keeps the ids of the viewed ones in the
 * preferences. Lists from a deals call and from a wallet response both pass through TakeList,
 * which replaces the old list, sorts it by end time and raises SaleBundlesUpdated. The purchased
 * and expired marks sit on the bundles and go with the old list, whereas the viewed ids outlast
 * it.
 */
#include "game/store/deals/SaleBundleManager.h"

#include "game/app/BF_Logger.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/server/cache/ServerDataCacheManager.h"

namespace game {
namespace {

SaleOpportunityTracker LoadTracker()
{
    const std::string json = PrefManager::GetString(PrefManager::pref_viewedSaleOpportunities, true);
    // Text that does not parse gives an empty tracker, so all bundles count as new again.
    return TryFromJson<SaleOpportunityTracker>(json).value_or(SaleOpportunityTracker{});
}

void SaveTracker(const SaleOpportunityTracker& tracker)
{
    PrefManager::SetString(PrefManager::pref_viewedSaleOpportunities, ToJson(tracker), true);
}

} // namespace

void SaleOpportunityTracker::CleanUpExpiredOpportunities(const std::vector<SaleBundle>& bundles)
{
    // Forgets ids whose bundle is no longer offered: with 3 and 7 viewed and 7 and 9 on offer,
    // only 7 remains. An empty list clears them all.
    std::erase_if(viewedOpportunities,
                  [&](int id) { return !std::ranges::count(bundles, id, &SaleBundle::bundle_id); });
}

bool isValid(const SaleBundle& bundle)
{
    const std::int64_t now = ServerTimeManager::GetTimestamp().ticks;
    // The start belongs to the window and the end does not: from 100 to 200, tick 100 is valid and
    // tick 200 is not. An end time of 0 means that there is no window to check.
    return bundle.end_time.ticks == 0 || (bundle.start_time.ticks <= now && now < bundle.end_time.ticks &&
                                          !bundle.markAsExpired && !bundle.markAsPurchased);
}

bool SaleBundleManager::newOpportunitiesPresent()
{
    const SaleOpportunityTracker tracker = LoadTracker();
    return std::ranges::any_of(bundles, [&](const auto& deal) { return deal.show_popup && !tracker.HasViewed(deal); });
}

int SaleBundleManager::nextOpportunityToView()
{
    const SaleOpportunityTracker tracker = LoadTracker();
    // Takes the first unviewed bundle in order of end time, whether or not it asks for a popup.
    // The result is -1 once all have been viewed.
    const auto next = std::ranges::find_if(bundles, [&](const auto& deal) { return !tracker.HasViewed(deal); });
    return next != bundles.end() ? next->bundle_id : -1;
}

DateTime SaleBundleManager::GetSoonestEndingSaleBundle()
{
    // Relies on the order that TakeList sets up: the bundles passed over have already ended, so
    // the first match is the answer.
    for (const SaleBundle& bundle : bundles) {
        if (bundle.end_time.ticks == 0 || bundle.end_time.ticks > ServerTimeManager::GetTimestamp().ticks)
            return bundle.end_time;
    }
    return DateTime::Max();
}

void SaleBundleManager::UpdateSaleBundles(const SaleBundleResponse& response)
{
    TakeList(response.saleBundles, "from update call");
}

void SaleBundleManager::SaleBundlesFromWalletResponse(std::vector<SaleBundle> list)
{
    SaleOpportunityTracker tracker = LoadTracker();
    // Done before the list is moved away, and before TakeList announces it and reads the stored
    // tracker again.
    tracker.CleanUpExpiredOpportunities(list);
    SaveTracker(tracker);
    TakeList(std::move(list), "in player response");
}

void SaleBundleManager::TakeList(std::vector<SaleBundle> list, std::string_view source)
{
    // The entry carries no data, since the bundles are held here. It serves the check by which the
    // Deals tab decides whether to fetch.
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::SALE_BUNDLE_SUMMARY, nullptr);
    bundles = std::move(list);
    // Bundles with the same end time keep the order in which they came, and an end time of 0 sorts
    // to the front.
    std::ranges::stable_sort(bundles, {}, [](const SaleBundle& bundle) { return bundle.end_time.ticks; });
    Announce(source);
}

void SaleBundleManager::Announce(std::string_view source)
{
    BF_Logger::LogDebug("SaleBundleManager had {} bundles {}: newOpportunities={}", bundles.size(), source,
                        newOpportunitiesPresent());
    SaleBundlesUpdated.Raise();
}

void SaleBundleManager::MarkBundleViewed(const SaleBundle& bundle)
{
    SaleOpportunityTracker tracker = LoadTracker();
    // A repeated view neither stores the id twice nor raises the event again.
    if (tracker.HasViewed(bundle))
        return;
    tracker.viewedOpportunities.push_back(bundle.bundle_id);
    SaveTracker(tracker);
    Announce("on markViewed");
}

void SaleBundleManager::MarkBundlePurchased(int bundleId)
{
    const auto bundle = std::ranges::find(bundles, bundleId, &SaleBundle::bundle_id);
    if (bundle == bundles.end())
        return;
    // The bundle stays in the list with its mark until TrimPurchasedFromList runs or a new list
    // arrives.
    bundle->markAsPurchased = true;
    SaleBundlesUpdated.Raise();
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::PLAYER_PRODUCT_RESPONSE);
}

void SaleBundleManager::MarkBundleExpired(int bundleId)
{
    if (const auto bundle = std::ranges::find(bundles, bundleId, &SaleBundle::bundle_id); bundle != bundles.end())
        bundle->markAsExpired = true;
    // Dropped even when the id is unknown, so the Deals tab fetches on its next start. No update
    // is raised here.
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::SALE_BUNDLE_SUMMARY);
}

void SaleBundleManager::TrimPurchasedFromList()
{
    std::erase_if(bundles, [](const SaleBundle& bundle) { return bundle.markAsPurchased || bundle.markAsExpired; });
    SaleBundlesUpdated.Raise();
}

void SaleBundleManager::ClearViewedFromPreferences()
{
    // Only the stored ids change. No event is raised, so listeners notice at their next query.
    PrefManager::SetString(PrefManager::pref_viewedSaleOpportunities, "", true);
}

} // namespace game
