/*
 * Declares the component that supplies a list view with sale bundles and receives its button and
 * viewed calls. The adapter asks for the count, the prefab and each item by index, and all indexes
 * refer to mListEntries, so the list must be repopulated whenever those entries change.
 */
#pragma once

#include "game/server/errors/RestResponseError.h"
#include "game/ui/lists/NonPoolingListViewAdapter.h"
#include "protocol/records/SaleBundles.h"

namespace game {

/// The store's Deals tab.
class SaleBundleController final : public Component,
                                   public IListViewContentController,
                                   public IListViewContentViewStatusController {
public:
    Ref<NonPoolingListViewAdapter> mListViewAdapter;
    Ref<SceneObject> mListItemPrefab;
    /// Shown while there are no deals.
    Ref<SceneObject> mEmptyNotice;

    int getNumberOfItemsToDisplay() override { return int(mListEntries.size()); }
    void updateListItemData(int index, SceneObject& item) override;
    Ref<SceneObject> getPrefabForListItem() override { return mListItemPrefab; }
    void updateListItemButton(SceneObject& item) override;
    void updateViewedStatus(int viewedIndex) override;

    void HandleDetailItemPurchaseButtonPush(int bundleId);
    void GenericFailure(const RestResponseError& error);

private:
    void OnStart() override;
    void OnDisable() override;

    void Fetch();
    void ShowList();
    void OnBought(const SaleBundleResponse& answer);

    std::vector<SaleBundle> mListEntries;
    // Set when a purchase is sent and read in OnBought. It is not reset afterwards, so it says
    // nothing about whether a purchase is still running.
    int mItemPurchaseInProgress = 0;
};
BOOST_DESCRIBE_STRUCT(SaleBundleController, (Component), (mListViewAdapter, mListItemPrefab, mEmptyNotice))

} // namespace game
