/*
 * Runs the two shop popups of the season pass, one for stars and one for the premium upgrade. Show
 * stores a callback and fills in the texts, and the buy button calls it. Neither popup closes
 * itself on buying, nor does it talk to the server: that is up to the screen that opened it.
 */
#include "game/social/season/SeasonPassShops.h"

#include "engine/ui/Text.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

REGISTER_COMPONENT(SeasonPassBuyStarsController)
REGISTER_COMPONENT(SeasonPassBuyPremiumController)

void SeasonPassBuyStarsController::Show(int gemCostOfSingleStar, Callback<int> aCallback)
{
    mCallback = std::move(aCallback);
    singleStarGemCost = gemCostOfSingleStar;
    Object().SetActive(true);
    // Comes after the price is stored, because SetAmount multiplies by it. At 2 gems a star, the
    // popup opens with 10 stars for 20 gems.
    SetAmount(INC_AMOUNT);
}

void SeasonPassBuyStarsController::SetAmount(int stars)
{
    mCurrentAmount = stars;
    mNumberText->SetText(std::to_string(stars));
    mGemText->SetText(std::to_string(stars * singleStarGemCost));
}

void SeasonPassBuyStarsController::OnButtonChangeAmount(bool aLeft)
{
    const int stepped = mCurrentAmount + (aLeft ? -INC_AMOUNT : INC_AMOUNT);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // Keeps the amount between 10 and 500. From 500 up, 510 - 10 = 500 wraps to 0 and gives 10.
    // From 10 down, 0 - 10 = -10 wraps to 490 and gives 500.
    SetAmount(INC_AMOUNT + StaticFunctions::NegativeModulus(stepped - INC_AMOUNT, MAX_STARS_BUY));
}

void SeasonPassBuyStarsController::OnButtonBuy()
{
    mCallback(mCurrentAmount);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassBuyStarsController::OnButtonInfo()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("PurchaseLevels"), StringUtils::UIString("BuyStarsInfoBody"));
}

void SeasonPassBuyStarsController::OnButtonClose()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    Hide();
}

void SeasonPassBuyPremiumController::Show(int seasonNumber, Callback<> aCallback)
{
    mCallback = std::move(aCallback);
    Object().SetActive(true);
    const Products* premium = GameManager::Instance()->productPricing.GetPriceListByTypeAndID(
        BFM_Enums::ProductType::SEASON_PASS, kProductSeq);
    // The product may be missing or have no prices, so both are checked before the first price is
    // read.
    const std::string code = premium && !premium->pricing.empty() ? premium->pricing.front().externalPurchaseCode : "";
    priceText->SetText(PurchaseManager::Instance()->GetLocalizedCurrencyAmount(code));
    bodyText->SetText(StringUtils::UIString("PremiumPassBody", seasonNumber));
}

void SeasonPassBuyPremiumController::Hide()
{
    // The screen also hides this popup when it is not open, and that must make no sound.
    if (IsShowing())
        SoundManager::PlaySoundAndForget(sounds::ui_button);
    Object().SetActive(false);
}

void SeasonPassBuyPremiumController::OnPurchaseButton()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mCallback();
}

} // namespace game
