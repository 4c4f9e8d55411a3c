/*
 * Declares the wardrobe's grid and its items. The list owns its vector of pointers but not the
 * cosmetics behind them, and each item borrows one of those. A press travels from the item through
 * the callback given to Init, with the cosmetic itself as its argument.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/lists/IListViewContentController.h"
#include "protocol/BFM_Enums.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ButtonHighlight;
class ListViewAdapter;
class RarityDisplay;
struct Cosmetic;

using OnCosmeticPressed = Callback<const Cosmetic&>;

/// One cosmetic in the wardrobe's grid.
class CustomizeListItem final : public Component {
public:
    Ref<Image> mImage;
    Ref<Text> mTitleText;
    Ref<SceneObject> mLockImage;
    Ref<RarityDisplay> mRarityDisplay;
    Ref<ButtonHighlight> mHighlight;

    void SetData(BFM_Enums::CosmeticType type, const Cosmetic& aData, OnCosmeticPressed aButtonPressCallback,
                 int aSelectedBitPos);
    void UpdateButtonState(int aSelectedBitPos);
    // Needs an earlier SetData, since mData is null until then.
    void OnButtonPress() { mButtonPressCallback(*mData); }

private:
    // Borrowed. The receiver of a press compares addresses to tell a new choice from a repeated
    // one, so this has to be the shared object and not a copy.
    const Cosmetic* mData = nullptr;
    OnCosmeticPressed mButtonPressCallback;
};
BOOST_DESCRIBE_STRUCT(CustomizeListItem, (Component),
                      (mImage, mTitleText, mLockImage, mRarityDisplay, mHighlight, OnButtonPress))

/// The wardrobe's grid: the cosmetics of one type, of which one is highlighted.
class CustomizeList final : public Component, public IListViewContentController {
public:
    Ref<ListViewAdapter> mListViewAdapter;
    Ref<SceneObject> mItemTemplate;

    // Comes before SetData: items copy the callback when they are filled, so one set later doesn't
    // reach the items already filled.
    void Init(OnCosmeticPressed aButtonPressCallback);
    void SetData(BFM_Enums::CosmeticType type, std::vector<const Cosmetic*> aData, int aCurrentlySelectedBitPos);
    // Moves the highlight without replacing the data.
    void UpdateSelected(int aCurrentlySelectedBitPos);

    int getNumberOfItemsToDisplay() override { return int(mData.size()); }
    Ref<SceneObject> getPrefabForListItem() override { return mItemTemplate; }
    void updateListItemData(int index, SceneObject& item) override;
    void updateListItemButton(SceneObject& item) override;

private:
    BFM_Enums::CosmeticType mType = BFM_Enums::CosmeticType::Skin;
    std::vector<const Cosmetic*> mData;
    // Compared with each cosmetic's BitPos. The controller passes -1 when nothing is selected.
    int mCurrentlySelectedBitPos = -1;
    OnCosmeticPressed mButtonPressCallback;
};
BOOST_DESCRIBE_STRUCT(CustomizeList, (Component), (mListViewAdapter, mItemTemplate))

} // namespace game
