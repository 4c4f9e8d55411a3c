/*
 * Declares the pack card and the list that supplies cards to a list view adapter. One callback
 * runs through both: PacksList gets it in Init and passes it to its cards, and a pressed card
 * calls it with its own pack.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/lists/NonPoolingListViewAdapter.h"
#include "protocol/records/Packs.h"

namespace game {

using OnPackChosen = Callback<const PackDetail&>;

/// One pack's card.
class PacksListItem final : public Component {
public:
    Ref<Image> mPackImage;
    Ref<Image> mCurrencyImage;
    Ref<Text> mCostText;
    Ref<Text> mPackName;
    Ref<SceneObject> mTimer;
    Ref<Text> mTimerText;
    Ref<SceneObject> mAllOwned;

    void SetData(const PackDetail& pack, OnPackChosen callback);
    void OnButtonPress() { mButtonPressCallback(mData); }

private:
    Sequence Countdown();

    // The countdown reads the deadline from this copy, so it does not depend on the list's data.
    PackDetail mData;
    OnPackChosen mButtonPressCallback;
};
BOOST_DESCRIBE_STRUCT(PacksListItem, (Component),
                      (mPackImage, mCurrencyImage, mCostText, mPackName, mTimer, mTimerText, mAllOwned, OnButtonPress))

/// A row of those cards.
class PacksList final : public Component, public IListViewContentController {
public:
    Ref<NonPoolingListViewAdapter> mListViewAdapter;
    Ref<SceneObject> mItemPrefab;

    // Has to come before SetData, so that the cards are given a callback.
    void Init(OnPackChosen callback) { mButtonPressCallback = std::move(callback); }
    void SetData(std::vector<PackDetail> packs);

    int getNumberOfItemsToDisplay() override { return int(mData.size()); }
    void updateListItemData(int index, SceneObject& item) override;
    Ref<SceneObject> getPrefabForListItem() override { return mItemPrefab; }
    // Nothing to do, as presses go through PacksListItem::OnButtonPress.
    void updateListItemButton(SceneObject&) override {}

private:
    std::vector<PackDetail> mData;
    OnPackChosen mButtonPressCallback;
};
BOOST_DESCRIBE_STRUCT(PacksList, (Component), (mListViewAdapter, mItemPrefab))

} // namespace game
