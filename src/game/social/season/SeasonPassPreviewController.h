#pragma once

#include "game/social/season/SeasonPassPreviewItem.h"

namespace game {

/// A tier's free and premium awards, side by side.
class SeasonPassPreviewController final : public Component {
public:
    /// The tier, and whether its premium side is meant.
    using OnClaim = Callback<const SeasonPassAwardDisplayCell&, bool>;

    Ref<SeasonPassPreviewItem> mFreePreview;
    Ref<SeasonPassPreviewItem> mPremiumPreview;

    void Show(const SeasonPassAwardDisplayCell& aCellData, OnClaim aClaimCallback, bool premiumOwned,
              Callback<> buyPremiumCallback);
    void Hide();
    bool IsShowing() const { return mIsShowing; }
    int LastPreviewTier() const { return mData.tierNumber; }

    void SwitchToEquipNow(bool premiumItem, bool premiumOwned);
    /// Where claimed coins or gems set out from.
    Vec3 GetStreamPosition(bool aIsPremium) const { return Half(aIsPremium).Object().Position(); }

    void OnButtonClose();
    void OnButtonInfo();

private:
    SeasonPassPreviewItem& Half(bool premium) const { return premium ? *mPremiumPreview : *mFreePreview; }
    void OnClaimCallback(bool aIsPremium) { mClaimCallback(mData, aIsPremium); }
    void OnPurchasePremiumCallback();

    SeasonPassAwardDisplayCell mData;
    OnClaim mClaimCallback;
    Callback<> mPurchasePremiumCallback;
    bool mIsShowing = false;
};
BOOST_DESCRIBE_STRUCT(SeasonPassPreviewController, (Component),
                      (mFreePreview, mPremiumPreview, OnButtonClose, OnButtonInfo))

} // namespace game
