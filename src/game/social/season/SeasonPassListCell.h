#pragma once

#include "game/social/season/SeasonPassRows.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

using OnTierPressed = Callback<const SeasonPassAwardDisplayCell&>;

/// One award within a tier's cell.
class SeasonPassListItem final : public Component {
public:
    Ref<SceneObject> mMainPanel;
    Ref<Image> mImage;
    Ref<Image> mBannerImage;
    Ref<Text> mTitleText;
    /// Stands above the word of a title award, which has no picture of its own.
    OptionalRef<SceneObject> mTitlePicture;
    /// How many coins or gems the award gives.
    OptionalRef<Text> mAmountText;

    void SetData(const std::optional<SeasonPassDisplaySection>& aData);
};
BOOST_DESCRIBE_STRUCT(SeasonPassListItem, (Component),
                      (mMainPanel, mImage, mBannerImage, mTitleText, mTitlePicture, mAmountText))

/// A tier on the map. It shakes while it is open and untouched, and pulses while one side is left to claim.
class SeasonPassListCell final : public Component {
public:
    Ref<SceneObject> mEndlessSection;
    Ref<SceneObject> mNormalSection;
    Ref<SeasonPassListItem> mFree;
    Ref<SeasonPassListItem> mPremium;
    Ref<SceneObject> mHighlight;
    Ref<SceneObject> mCostSection;
    Ref<Text> mCostText;
    Ref<SceneObject> mCheckmarkImage;
    Ref<SceneObject> mPulseTweenTarget;

    void SetData(const SeasonPassAwardDisplayCell& aData, OnTierPressed aItemPressCallback);
    int TierNumber() const { return mData.tierNumber; }

    void OnButtonPress() { mItemPressCallback(mData); }
    /// These two repeat until the next `SetData`.
    void PulseObject();
    void ShakeObject();

private:
    OnTierPressed mItemPressCallback;
    SeasonPassAwardDisplayCell mData;
};
BOOST_DESCRIBE_STRUCT(SeasonPassListCell, (Component),
                      (mEndlessSection, mNormalSection, mFree, mPremium, mHighlight, mCostSection, mCostText,
                       mCheckmarkImage, mPulseTweenTarget, OnButtonPress))

} // namespace game
