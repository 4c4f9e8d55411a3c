#pragma once

#include "game/store/purchase/PurchaseOption.h"

namespace protocol {
struct AdAwardResponse;
}

namespace game {

/// The store's tab of coins and gems, with the ad that pays coins.
class ResourcesSceneController final : public Component {
public:
    Ref<ResourcePurchaseOption> mPurchaseOptionPrefab;
    Ref<SceneObject> mGemsParent;
    Ref<SceneObject> mCoinsParent;
    Ref<SceneObject> mAdButton;
    /// Shown in the ad's place once the day's ads are used up.
    Ref<SceneObject> mAdsDoneToday;
    Ref<Text> mAdAmount;
    /// The footers of the coin buttons and of the gem buttons.
    Asset<Sprite> button1;
    Asset<Sprite> button2;

    void OnButtonRewardAd();

private:
    void OnStart() override;

    void BuildButtons();
    void PurchaseItem(const PurchaseItemKey& key, Vec3 position);
    void OnPurchaseFailed(const std::string& text, bool showError, bool refreshed);
    void CheckAdButton();
    Sequence PollForAds();
    void OnAdResult(bool watched);
    void OnAdReported(const AdAwardResponse& answer);

    int mShownPricesVersion = 0;
};
BOOST_DESCRIBE_STRUCT(ResourcesSceneController, (Component),
                      (mPurchaseOptionPrefab, mGemsParent, mCoinsParent, mAdButton, mAdsDoneToday, mAdAmount, button1,
                       button2, OnButtonRewardAd))

} // namespace game
