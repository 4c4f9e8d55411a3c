#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Lets the player choose how many stars to buy. The screen does the buying.
class SeasonPassBuyStarsController final : public Component {
public:
    static constexpr int MAX_STARS_BUY = 500;
    static constexpr int INC_AMOUNT = 10;

    Ref<Text> mNumberText;
    Ref<Text> mGemText;
    Ref<SceneObject> mBuyStreamStartPos;

    void Show(int gemCostOfSingleStar, Callback<int> aCallback);
    void Hide() { Object().SetActive(false); }
    bool IsShowing() const { return Object().IsActive(); }

    /// The amount wraps around at both ends.
    void OnButtonChangeAmount(bool aLeft);
    void OnButtonBuy();
    void OnButtonInfo();
    void OnButtonClose();

private:
    void SetAmount(int stars);

    Callback<int> mCallback;
    int mCurrentAmount = INC_AMOUNT;
    int singleStarGemCost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonPassBuyStarsController, (Component),
                      (mNumberText, mGemText, mBuyStreamStartPos, OnButtonChangeAmount, OnButtonBuy, OnButtonInfo,
                       OnButtonClose))

/// Offers a season's premium upgrade at the store's price. The screen does the buying.
class SeasonPassBuyPremiumController final : public Component {
public:
    /// The upgrade's number among the season pass products.
    static constexpr int kProductSeq = 1;

    Ref<Text> bodyText;
    Ref<Text> priceText;

    void Show(int seasonNumber, Callback<> aCallback);
    void Hide();
    bool IsShowing() const { return Object().IsActive(); }

    void OnPurchaseButton();

private:
    Callback<> mCallback;
};
BOOST_DESCRIBE_STRUCT(SeasonPassBuyPremiumController, (Component), (bodyText, priceText, Hide, OnPurchaseButton))

} // namespace game
