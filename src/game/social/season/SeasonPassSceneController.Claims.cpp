/*
 * Carries a claim from the preview's button to the server and back. A tier claim passes
 * OnItemClaimCallback, which checks premium and price, then ConfirmSpending if it costs stars,
 * then ClaimItemAccept and ClaimItemSuccess. The endless tier takes a similar path through its own
 * three methods. Between request and answer, mJustUnlockedIndex and currentIsPremium remember what
 * was claimed.
 */
#include "game/social/season/SeasonPassSceneController.h"

#include "engine/core/Strings.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/season/AwardPicture.h"
#include "game/social/season/SeasonPassBuyEndlessController.h"
#include "game/social/season/SeasonPassPreviewController.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

// A premium award without the premium pass only brings up a message, and no request is sent. An
// award without a price is claimed at once, without a question. The row is captured by value,
// since the dialog may be answered after mDisplayList has been rebuilt.
void SeasonPassSceneController::OnItemClaimCallback(const SeasonPassAwardDisplayCell& row, bool aIsPremium)
{
    if (aIsPremium && !Season().isPremiumOwned)
        ModalManager::ShowInfoPopup(StringUtils::UIString("Claim"), StringUtils::UIString("BuyPremiumPopup"));
    else if (row.StarCost() <= 0)
        ClaimItemAccept(row, aIsPremium);
    else
        ConfirmSpending(row.StarCost(), {this, [this, row, aIsPremium] { ClaimItemAccept(row, aIsPremium); }});
}

void SeasonPassSceneController::ConfirmSpending(int stars, Callback<> accept)
{
    // Having exactly the price is enough: 5 stars pay for a price of 5. When the player is short,
    // accept is dropped, so after buying stars the player has to claim again.
    if (GameManager::Instance()->playerProfile.stars >= stars) {
        ModalManager::show2ButtonDialog(StringUtils::UIString("Claim"), StringUtils::UIString("ClaimPopup", stars),
                                        nullptr, StringUtils::UIString("ButtonCancel"), {},
                                        StringUtils::UIString("Claim"), std::move(accept));
        return;
    }
    const std::string currency = ToUpper(StringUtils::UIString("Levels"));
    ModalManager::show2ButtonDialog(StringUtils::UIString("NotEnoughCurrencyHeader", currency),
                                    StringUtils::UIString("NotEnoughCurrencyBody", currency), nullptr,
                                    StringUtils::UIString("ButtonNo"), {}, StringUtils::UIString("ButtonYes"),
                                    {this, &SeasonPassSceneController::OnButtonBuyStars});
}

void SeasonPassSceneController::ClaimItemAccept(const SeasonPassAwardDisplayCell& row, bool isPremium)
{
    const auto fail = [this, row, isPremium](const RestResponseError& error) {
        // A failed claim must not leave its tier behind, or the next display would mark it as just
        // unlocked. The callback goes back through OnItemClaimCallback, so the premium and star
        // checks run again.
        mJustUnlockedIndex.reset();
        GenericFailure(error, {this, [this, row, isPremium] { OnItemClaimCallback(row, isPremium); }});
    };
    // Set before sending, because ClaimItemSuccess gets only the season's new state and not which
    // tier was claimed.
    mJustUnlockedIndex = row.tierNumber;
    currentIsPremium = isPremium;
    ServerCall{.onFailure = {this, fail}}.Send(
        &RestLibrary::SeasonPassClaimAward, {this, &SeasonPassSceneController::ClaimItemSuccess},
        SeasonPassClaimAwardRequest{Season().seasonNumber, row.tierNumber, isPremium, row.StarCost()});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::ClaimItemSuccess(const SeasonPassResponse& answer)
{
    ForgetWhatIsOwned();
    // Looked up before GetSeasonPassSuccess, which starts the sequence that empties
    // mJustUnlockedIndex and replaces mDisplayList. The fallback 0 matches no row, as tiers count
    // from 1 and the endless one is -1.
    if (const SeasonPassAwardDisplayCell* row = FindTier(mDisplayList, mJustUnlockedIndex.value_or(0)))
        StreamAward(row->Side(currentIsPremium)->type, mItemPreview->GetStreamPosition(currentIsPremium));
    GetSeasonPassSuccess(answer);
    SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
    mItemPreview->SwitchToEquipNow(currentIsPremium, answer.seasonPass.isPremiumOwned);
}

// Needs a season with endless tier data, since the price is read from it unchecked.
void SeasonPassSceneController::OnEndlessClaim()
{
    ConfirmSpending(Season().seasonPassEndlessTierData->starCost,
                    {this, &SeasonPassSceneController::OnEndlessClaimAccept});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::OnEndlessClaimAccept()
{
    // A retry starts from OnEndlessClaim, so the player is asked again and the stars are compared
    // again.
    ServerCall{.retry = {this, &SeasonPassSceneController::OnEndlessClaim}}.Send(
        &RestLibrary::SeasonPassClaimEndless, {this, &SeasonPassSceneController::OnEndlessClaimSuccess},
        SeasonPassClaimEndlessRequest{Season().seasonNumber, Season().seasonPassEndlessTierData->starCost});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::OnEndlessClaimSuccess(const SeasonPassClaimEndlessResponse& answer)
{
    ForgetWhatIsOwned();
    // The answer brings only the endless tier, so it is put into the response already held, and
    // the cache gets that whole response. Otherwise reopening the season from the cache would
    // bring back the old endless data.
    if (answer.seasonPassEndlessTierData) {
        mSeasonPassResponse->seasonPass.seasonPassEndlessTierData = answer.seasonPassEndlessTierData;
        ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::SEASON_PASS_SUMMARY, *mSeasonPassResponse,
                                                 Season().seasonNumber);
    }
    mClaimEndless->PlayBuySequence(answer);
}

} // namespace game
