/*
 * Runs the store tab that sells currency and offers a rewarded ad. BuildButtons makes one button
 * per price from the session's price list and routes each press to PurchaseItem, which hands a
 * request to PurchaseManager with a callback for success and one for failure. The price list can
 * change during a purchase, so both outcomes may rebuild the buttons; mShownPricesVersion records
 * which list is on screen. The ad path goes from OnButtonRewardAd through OnAdResult to the server
 * and back to OnAdReported, and CheckAdButton redraws the ad area along the way from the player
 * profile.
 */
#include "game/store/resources/ResourcesSceneController.h"

#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/screens/ServerCall.h"
#include "game/store/ads/AdManager.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kAdPolls = 10;

// Counts a missing AdManager as no ads, so callers need no null check of their own.
bool AreAdsAvailable()
{
    const Ref<AdManager> ads = AdManager::Instance();
    return ads && ads->AreAdsAvailable();
}

void ShowError(std::string text)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), std::move(text));
}

void OnAdReportFailed(const RestResponseError& error)
{
    ShowError(error.MessageOr("AdServerError"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

} // namespace

REGISTER_COMPONENT(ResourcesSceneController)

void ResourcesSceneController::OnStart()
{
    BuildButtons();
    CheckAdButton();
}

void ResourcesSceneController::BuildButtons()
{
    constexpr auto kCurrency = BFM_Enums::ProductType::CURRENCY;
    const ProductPricingContainer& pricing = GameManager::Instance()->productPricing;
    mShownPricesVersion = pricing.version;
    // Rebuilding starts from empty parents, otherwise a refresh would add a second set of offers
    // beside the first.
    StaticFunctions::SafeDestroyAllChildren(mCoinsParent);
    StaticFunctions::SafeDestroyAllChildren(mGemsParent);
    for (const Products& product : pricing.GetProductsByType(kCurrency)) {
        // A currency product that is not coins lands among the gems, with the gem footer.
        const bool coins = product.productSeq == kCoinsProductSeq;
        for (const ProductPrice& price : product.pricing) {
            const Ref<SceneObject> offer =
                Instantiate(&mPurchaseOptionPrefab->Object(), (coins ? mCoinsParent : mGemsParent).Get());
            offer->SetName(fmt::format("Offer{}", price.productPriceId));
            offer->GetComponent<ResourcePurchaseOption>()->CustomInitPurchaseButton(
                price, {kCurrency, price.productPriceId, product.productSeq},
                {this, &ResourcesSceneController::PurchaseItem}, coins ? button1 : button2);
        }
    }
}

void ResourcesSceneController::PurchaseItem(const PurchaseItemKey& key, Vec3 position)
{
    const auto request = MakeProductPurchaseRequest(key.productType, key.productTypeID, key.productPriceID);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    if (NavigationManager::IsInTransition())
        return;
    BeginServerWait();
    // The position is copied into the callback because BuildButtons may destroy the pressed button
    // before the icons fly from it.
    const auto onBought = [this, currency = CurrencyCounts::CurrencyType(request.productSeq), position] {
        EndServerWait();
        // A purchase can succeed after fetching a price list in which only other prices had changed.
        if (GameManager::Instance()->productPricing.version != mShownPricesVersion)
            BuildButtons();
        CurrencyCounts::StreamAndTickupNextUpdate(currency, position);
        SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
    };
    PurchaseManager::Instance()->BeginPurchase(request, {this, onBought},
                                               {this, &ResourcesSceneController::OnPurchaseFailed});
}

void ResourcesSceneController::OnPurchaseFailed(const std::string& text, bool showError, bool refreshed)
{
    CentralDispatch::OnProgressDone.Raise();
    // The buttons on screen would otherwise still carry the old price list.
    if (refreshed)
        BuildButtons();
    if (showError) {
        NavigationManager::EndTransition();
        ShowError(text);
    } else {
        NavigationManager::EndTransitionAfterFailureCooldown();
    }
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void ResourcesSceneController::CheckAdButton()
{
    // The server offers nothing for the next ad once the day's ads are used up, until the day turns.
    const int award = GameManager::Instance()->playerProfile.nextAdScAward;
    // With an award but no ad ready, neither this notice nor the button shows; polling may bring
    // the button later.
    mAdsDoneToday->SetActive(award <= 0);
    if (award <= 0) {
        mAdButton->SetActive(false);
        return;
    }
    const bool available = AreAdsAvailable();
    mAdButton->SetActive(available);
    mAdAmount->SetText(std::to_string(award));
    if (!available)
        StartSequence(PollForAds());
}

// Checks up to ten times, about a second apart, and then gives up; after that the button stays
// hidden until a later CheckAdButton finds an ad.
Sequence ResourcesSceneController::PollForAds()
{
    co_await NextFrame();
    for (int poll = 0; poll < kAdPolls; ++poll) {
        if (AreAdsAvailable()) {
            mAdButton->SetActive(true);
            co_return;
        }
        Log::Info("_>_ Still no ads, waiting a second and trying again!");
        co_await Seconds(1);
    }
}

void ResourcesSceneController::OnButtonRewardAd()
{
    // An ad that was ready when the button appeared may be gone by the time of the press.
    if (!AreAdsAvailable())
        return ShowError(StringUtils::UIString("AdUnavailable"));
    BeginServerWait();
    AdManager::Instance()->ShowAd(BFM_Enums::AD_TYPE::RewardSC, {this, &ResourcesSceneController::OnAdResult});
}

void ResourcesSceneController::OnAdResult(bool watched)
{
    EndServerWait();
    // The watched ad has not been reported yet, so this pass mainly tests whether another ad is
    // ready.
    CheckAdButton();
    if (!watched) {
        ShowError(StringUtils::UIString("AdFailureBody"));
        SoundManager::PlaySoundAndForget(sounds::ui_error);
        return;
    }
    ServerCall{.onFailure = &OnAdReportFailed}.Send(&RestLibrary::ReportWatchedAd,
                                                    {this, &ResourcesSceneController::OnAdReported},
                                                    MakeWatchedAdRequest(BFM_Enums::AD_TYPE::RewardSC));
}

void ResourcesSceneController::OnAdReported(const AdAwardResponse& answer)
{
    // The answer has to be handled before CheckAdButton, which reads the next award from
    // playerProfile.
    GameManager::Instance()->HandlePlayerResponse(answer.playerResponse);
    CheckAdButton();
}

} // namespace game
