#pragma once

#include "game/social/season/SeasonPassRows.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ButtonHighlight;

/// The first item of the prize's kind, amount and, unless it is a title, bit position; else the first of all.
int IndexOfPrize(const std::vector<SeasonPassEndlessItemData>& items, const SeasonPassClaimEndlessResponse& prize);
/// The text that lists each item's chance.
std::string DescribeChances(const std::vector<SeasonPassEndlessItemData>& items);

/// One prize on the endless tier's wheel.
class SeasonPassEndlessItem final : public Component {
public:
    Ref<Image> mImage;
    Ref<ButtonHighlight> mHighlight;
    Ref<Text> mTitleText;
    Ref<Text> mQuantityText;
    /// Shown with a title, whose own picture is its name.
    OptionalRef<SceneObject> mTitlePicture;

    void SetData(const SeasonPassEndlessItemData& aData);
    /// A title says which one it is only once it is won.
    void UpdateTitleText(int aTitleBitPos);
    void SetHightlight(bool aHightlighted);

private:
    SeasonPassEndlessItemData mData;
};
BOOST_DESCRIBE_STRUCT(SeasonPassEndlessItem, (Component),
                      (mImage, mHighlight, mTitleText, mQuantityText, mTitlePicture))

/// The endless tier: a light runs over the prizes and stops on the one that the server drew.
class SeasonPassBuyEndlessController final : public Component {
public:
    Ref<SceneObject> mEndlessItemsParent;
    Ref<SeasonPassEndlessItem> mItemTemplate;
    Ref<SceneObject> mBuyButton;
    Ref<SceneObject> mClaimButton;

    void Show(const SeasonPassEndlessTierData& aEndlessData, Callback<> aBuyCallback, bool aUnlocked);
    /// Holds the transition until the prize shows, and then installs the answer's profile.
    void PlayBuySequence(const SeasonPassClaimEndlessResponse& aResponse) { StartSequence(BuySequence(aResponse)); }
    void Hide() { Object().SetActive(false); }
    bool IsShowing() const { return Object().IsActive(); }

    void OnButtonBuy() { mBuyCallback(); }
    void OnButtonClaim();
    void OnButtonInfo();
    void OnButtonClose();

private:
    Sequence BuySequence(SeasonPassClaimEndlessResponse prize);
    Sequence Spin(int wonIndex);
    void HighlightItem(int index);

    std::vector<SeasonPassEndlessItemData> mItems;
    std::vector<Ref<SeasonPassEndlessItem>> mEndlessItems;
    Callback<> mBuyCallback;
};
BOOST_DESCRIBE_STRUCT(SeasonPassBuyEndlessController, (Component),
                      (mEndlessItemsParent, mItemTemplate, mBuyButton, mClaimButton, OnButtonBuy, OnButtonClaim,
                       OnButtonInfo, OnButtonClose))

} // namespace game
