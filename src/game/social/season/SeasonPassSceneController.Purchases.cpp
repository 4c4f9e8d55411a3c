/*
 * Sells stars for gems and the premium pass for store money. For stars, the popup reports an
 * amount to BuyStars, which asks for confirmation, and OnBuyStarAccept sends the request and plays
 * BuyStarSequence on success. For premium, BuyPremium hands over to PurchaseManager, which reports
 * back to OnPurchaseSuccess or OnPurchaseFailure. Apart from OnButtonBuyStars, these methods count
 * on a season having been loaded, because prices and season number come from mSeasonPassResponse.
 */
#include "game/social/season/SeasonPassSceneController.h"

#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/server/player/PlayerProfile.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/season/SeasonPassBuyEndlessController.h"
#include "game/social/season/SeasonPassPreviewController.h"
#include "game/social/season/SeasonPassShops.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kPremiumPriceId = 1;
// How long the transition is held after the new player data is applied, while the stars fly to
// their counter.
constexpr float kStarsArriveSeconds = 1;

} // namespace

void SeasonPassSceneController::OnButtonBuyStars()
{
    // The price of a star comes with the season, so there is nothing to offer before the first
    // answer.
    if (!mSeasonPassResponse)
        return;
    mClaimEndless->Hide();
    mBuyPremium->Hide();
    mItemPreview->Hide();
    CloseFirstTimeInfo();
    mBuyStars->Show(mSeasonPassResponse->gemCostOfSingleStar, {this, &SeasonPassSceneController::BuyStars});
    // Cleared once served, or the popup would open again with the next season shown.
    forceShowStars = false;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::BuyStars(int aAmountToBuy)
{
    // At 2 gems a star, 30 stars make 60 gems.
    const int gems = aAmountToBuy * mSeasonPassResponse->gemCostOfSingleStar;
    ModalManager::show2ButtonDialog(StringUtils::UIString("Buy"),
                                    StringUtils::UIString("SkipTeirs", aAmountToBuy, gems), nullptr,
                                    StringUtils::UIString("ButtonCancel"), {}, StringUtils::UIString("Buy"),
                                    {this, [this, aAmountToBuy] { OnBuyStarAccept(aAmountToBuy); }});
}

void SeasonPassSceneController::OnBuyStarAccept(int stars)
{
    const SeasonPassBuyStarsRequest request{stars * mSeasonPassResponse->gemCostOfSingleStar, stars};
    // Without enough gems the purchase ends here, before anything is sent. A retry enters this
    // method again and so repeats the check against the current profile.
    if (!HasEnoughCurrency(GameManager::Instance()->playerProfile, 0, request.agreedCost))
        return;
    // Keeps a copy of the request, because the sequence reports it to analytics after the answer
    // has come.
    const auto bought = [this, request](const PlayerResponse& player) {
        StartSequence(BuyStarSequence(player, request));
    };
    ServerCall{.retry = {this, [this, stars] { OnBuyStarAccept(stars); }}}.Send(&RestLibrary::BuySeasonPassStars,
                                                                                {this, bought}, request);
    SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
}

// Both parameters are taken by value: the sequence is suspended for a second, and references to
// the caller's objects might not last that long.
Sequence SeasonPassSceneController::BuyStarSequence(PlayerResponse player, SeasonPassBuyStarsRequest request)
{
    NavigationManager::IsInTransition(true);
    // Has to come before HandlePlayerResponse, as it prepares the counter for the next update, and
    // that call is the update.
    CurrencyCounts::StreamAndTickupNextUpdate(CurrencyCounts::CurrencyType::Star,
                                              mBuyStars->mBuyStreamStartPos->Position());
    GameManager::Instance()->HandlePlayerResponse(std::move(player));
    co_await Seconds(kStarsArriveSeconds);
    NavigationManager::EndTransition();
    AnalyticsManager::SeasonPassSkipTier(request);
}

void SeasonPassSceneController::OnButtonBuyPremium()
{
    mBuyPremium->Show(Season().seasonNumber, {this, &SeasonPassSceneController::BuyPremium});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::BuyPremium()
{
    // The wait begun here is ended in OnPurchaseFailure if the purchase does not go through.
    BeginServerWait();
    PurchaseManager::Instance()->BeginPurchase(
        MakeProductPurchaseRequest(BFM_Enums::ProductType::SEASON_PASS, SeasonPassBuyPremiumController::kProductSeq,
                                   kPremiumPriceId, Season().seasonNumber),
        {this, &SeasonPassSceneController::OnPurchaseSuccess}, {this, &SeasonPassSceneController::OnPurchaseFailure});
}

void SeasonPassSceneController::OnPurchaseSuccess()
{
    // The cached season still says that premium is not owned. Unless it is removed first,
    // GetSeasonPassSummary could show it again instead of asking the server.
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::SEASON_PASS_SUMMARY, Season().seasonNumber);
    mBuyPremium->Hide();
    GetSeasonPassSummary(Season().seasonNumber);
    SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
}

// With aDisplayError false, the player sees no message and hears no error sound, and the
// transition ends by way of the cooldown. The last argument is not used.
void SeasonPassSceneController::OnPurchaseFailure(const std::string& message, bool aDisplayError, bool)
{
    CentralDispatch::OnProgressDone.Raise();
    if (!aDisplayError)
        return NavigationManager::EndTransitionAfterFailureCooldown();
    NavigationManager::EndTransition();
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), message);
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

} // namespace game
