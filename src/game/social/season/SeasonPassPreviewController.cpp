/*
 * Shows a tier's two awards in a free and a premium half and passes their presses on to whoever
 * opened the panel. The halves call back here first, so that a claim can be sent on together with
 * the stored tier, which stays readable after Hide.
 */
#include "game/social/season/SeasonPassPreviewController.h"

#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

REGISTER_COMPONENT(SeasonPassPreviewController)

void SeasonPassPreviewController::Show(const SeasonPassAwardDisplayCell& aCellData, OnClaim aClaimCallback,
                                       bool premiumOwned, Callback<> buyPremiumCallback)
{
    mData = aCellData;
    mClaimCallback = std::move(aClaimCallback);
    mPurchasePremiumCallback = std::move(buyPremiumCallback);
    mIsShowing = true;
    Object().SetActive(true);
    // Both halves are set up every time; one whose side has no award hides itself.
    for (const bool premium : {false, true})
        Half(premium).Init(mData.Side(premium), {this, &SeasonPassPreviewController::OnClaimCallback}, mData.unlocked,
                           premium ? 2 : 1, premiumOwned,
                           {this, &SeasonPassPreviewController::OnPurchasePremiumCallback});
}

void SeasonPassPreviewController::Hide()
{
    mIsShowing = false;
    mFreePreview->Hide();
    mPremiumPreview->Hide();
    Object().SetActive(false);
}

void SeasonPassPreviewController::SwitchToEquipNow(bool premiumItem, bool premiumOwned)
{
    // A call after Hide changes nothing, and a premium half without the pass keeps its purchase
    // button.
    if (mIsShowing && (!premiumItem || premiumOwned))
        Half(premiumItem).SwitchToEquipNow();
}

void SeasonPassPreviewController::OnButtonClose()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    Hide();
}

void SeasonPassPreviewController::OnButtonInfo()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("SeaasonPass"), StringUtils::UIString("PreviewInfoBody"));
}

void SeasonPassPreviewController::OnPurchasePremiumCallback()
{
    // Hiding comes first, so a callback that opens the panel again isn't undone.
    Hide();
    mPurchasePremiumCallback();
}

} // namespace game
