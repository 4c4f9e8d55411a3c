/*
 * Declares a component that shows one deal at a time and passes the deal's id to a callback when
 * its purchase handler is called.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "protocol/records/SaleBundles.h"

namespace game {

/// "hh:mm:ss" under a day, else the days and the unit before it.
std::string SaleBundleTimeLeft(TimeSpan left);

/// One deal: its picture, its countdown and its price.
class SaleBundlePanel final : public Component {
public:
    Ref<Text> mExpirationText;
    Ref<Text> mHeaderText;
    Ref<Text> mSubHeaderText;
    Ref<Image> mBackgroundImage;
    Ref<Button> mBuyButton;
    Ref<Text> mBuyButtonPriceText;
    Ref<SceneObject> mTimeLeft;
    Ref<SceneObject> mTimeRemainingSection;

    void InitPanel(const SaleBundle& bundle, Callback<int> callback);
    void UpdatePanelState();
    // Needs InitPanel first, which supplies both the callback and the bundle.
    void HandleDetailItemPurchaseButtonPush() { mButtonCallback(mSaleBundle.bundle_id); }

private:
    // Covers a panel that was filled while inactive, for which InitPanel started no countdown.
    void OnEnable() override { BeginCountdown(); }

    void BeginCountdown();
    Sequence Countdown();
    void OnPicture(const Asset<Sprite>& picture, const std::string& address);

    // A copy, so a purchase recorded in SaleBundleManager does not show here; UpdatePanelState
    // looks the bundle up by its id.
    SaleBundle mSaleBundle;
    Callback<int> mButtonCallback;
};
BOOST_DESCRIBE_STRUCT(SaleBundlePanel, (Component),
                      (mExpirationText, mHeaderText, mSubHeaderText, mBackgroundImage, mBuyButton, mBuyButtonPriceText,
                       mTimeLeft, mTimeRemainingSection, HandleDetailItemPurchaseButtonPush))

} // namespace game
