#pragma once

#include "game/Prelude.h"
#include "protocol/records/SaleBundles.h"

namespace game {

/// The deals that the player has seen.
struct SaleOpportunityTracker {
    std::vector<int> viewedOpportunities;

    bool HasViewed(const SaleBundle& bundle) const { return std::ranges::count(viewedOpportunities, bundle.bundle_id); }
    void CleanUpExpiredOpportunities(const std::vector<SaleBundle>& bundles);
};
BOOST_DESCRIBE_STRUCT(SaleOpportunityTracker, (), (viewedOpportunities))

/// On offer now. A bundle without an end always is.
bool isValid(const SaleBundle& bundle);

/// Holds the current deals. What was viewed is read from the preferences each time, so it follows the player.
class SaleBundleManager {
public:
    static inline Event<> SaleBundlesUpdated;

    /// In the order of their ends.
    static const std::vector<SaleBundle>& saleBundles() { return bundles; }
    static bool newOpportunitiesPresent();
    /// -1 when all have been viewed.
    static int nextOpportunityToView();
    static DateTime GetSoonestEndingSaleBundle();

    static void UpdateSaleBundles(const SaleBundleResponse& response);
    /// Also forgets the viewing of bundles that are no longer listed.
    static void SaleBundlesFromWalletResponse(std::vector<SaleBundle> list);
    static void MarkBundleViewed(const SaleBundle& bundle);
    static void MarkBundlePurchased(int bundleId);
    static void MarkBundleExpired(int bundleId);
    /// And the expired ones.
    static void TrimPurchasedFromList();
    static void ClearViewedFromPreferences();

private:
    static void TakeList(std::vector<SaleBundle> list, std::string_view source);
    static void Announce(std::string_view source);

    static inline std::vector<SaleBundle> bundles;
};

} // namespace game
