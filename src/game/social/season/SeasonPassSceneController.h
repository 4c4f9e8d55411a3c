/*
 * Declares the screen that ties the season pass together. Its popups and map hold no server logic:
 * they get callbacks to private methods here, which send the requests and show the result. The
 * state they share is the last response, from which the rows, texts and prices are taken. A new
 * response goes through ShowSeason, which replaces the response and restarts the display, so that
 * rows and map follow it.
 */
#pragma once

#include "game/social/season/SeasonPassRows.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class SeasonPassBuyEndlessController;
class SeasonPassBuyPremiumController;
class SeasonPassBuyStarsController;
class SeasonPassItemLink;
class SeasonPassLayoutController;
class SeasonPassListCell;
class SeasonPassPreviewController;

/// The season pass panel. It shows a season's map, and makes every claim and purchase that its popups ask for.
class SeasonPassSceneController final : public Component, public IBackButtonOverride {
public:
    /// The next season that is shown opens with the popup that sells stars.
    static inline bool forceShowStars = false;

    // Its anchored x runs from its own width, set at the start, to 0.
    Ref<RectTransform> mMainPanel;
    Ref<SeasonPassPreviewController> mItemPreview;
    Ref<SeasonPassBuyStarsController> mBuyStars;
    Ref<SeasonPassBuyPremiumController> mBuyPremium;
    Ref<SeasonPassBuyEndlessController> mClaimEndless;
    Ref<SceneObject> mPremiumPurchaseButton;
    // Opens by itself on the first visit, and later through OnButtonFirstTimeInfo.
    Ref<SceneObject> mInfoPopup;
    Ref<Text> mPremiumPurchaseText;
    Ref<SceneObject> mPremiumOwnedText;
    Ref<SceneObject> mChangeSeasonButtons;
    Ref<Text> mChangeSeasonText;
    Ref<Text> mSeasonNumberText;
    Ref<Text> mSeasonExpireText;
    // Its children are all destroyed when a layout is placed, so nothing lasting may be put under
    // it.
    Ref<SceneObject> mLayoutParent;
    Ref<SeasonPassItemLink> mLinkTemplate;
    Ref<SeasonPassListCell> mCellTemplate;

    void OnButtonChangeSeason(bool aLeft);
    void OnButtonBuyStars();
    void OnButtonBuyPremium();
    void OnButtonFirstTimeInfo();
    void CloseFirstTimeInfo();
    bool handleBackButton() override;

private:
    void OnStart() override;
    // Must not be called before the first answer, because the optional is read unchecked.
    const SeasonPass& Season() const { return mSeasonPassResponse->seasonPass; }

    void GetSeasonPassSummary(int aSeasonNumber);
    // Takes the answers to claims as well as to plain loads, since both bring a whole season.
    void GetSeasonPassSuccess(const SeasonPassResponse& answer);
    void ShowSeason(const SeasonPassResponse& response);
    // Run it through ShowSeason, which stops the previous run first.
    Sequence InitWithSummarySequence();
    // Leaves mLayoutController null if the season's layout is not in the database.
    Sequence PlaceLayout();
    void ShowSeasonTexts();
    void OnItemPressCallback(const SeasonPassAwardDisplayCell& row);
    void ShowPreview(const SeasonPassAwardDisplayCell& row);

    void OnItemClaimCallback(const SeasonPassAwardDisplayCell& row, bool aIsPremium);
    /// Asks whether to spend the stars or, when the player is short, whether to buy some.
    void ConfirmSpending(int stars, Callback<> accept);
    // Sends the claim without asking. The checks and questions belong to OnItemClaimCallback.
    void ClaimItemAccept(const SeasonPassAwardDisplayCell& row, bool isPremium);
    void ClaimItemSuccess(const SeasonPassResponse& answer);
    void OnEndlessClaim();
    void OnEndlessClaimAccept();
    void OnEndlessClaimSuccess(const SeasonPassClaimEndlessResponse& answer);

    void BuyStars(int aAmountToBuy);
    void OnBuyStarAccept(int stars);
    Sequence BuyStarSequence(PlayerResponse player, SeasonPassBuyStarsRequest request);
    void BuyPremium();
    void OnPurchaseSuccess();
    void OnPurchaseFailure(const std::string& message, bool aDisplayError, bool aErrorRefreshedData);

    /// Unset until the first answer.
    std::optional<SeasonPassResponse> mSeasonPassResponse;
    // Rebuilt with each display, so a pointer from FindTier must not be kept across one.
    TierRows mDisplayList;
    // The display sequence started last, held so that ShowSeason can stop it.
    SequenceHandle mDisplay;
    // Null until a layout has been loaded and placed, and again while another one loads.
    Ref<SeasonPassLayoutController> mLayoutController;
    // The layout asked for last. It says what is on screen only while mLayoutController is set.
    int mLayoutId = 0;
    /// The tier and the side of the claim in flight.
    std::optional<int> mJustUnlockedIndex;
    // Not reset after a claim: ClaimItemSuccess reads it once more after starting the display,
    // which empties mJustUnlockedIndex.
    bool currentIsPremium = false;
};
// Reflection sees only what is listed, so a new widget or button handler has to be added here too.
BOOST_DESCRIBE_STRUCT(SeasonPassSceneController, (Component),
                      (mMainPanel, mItemPreview, mBuyStars, mBuyPremium, mClaimEndless, mPremiumPurchaseButton,
                       mInfoPopup, mPremiumPurchaseText, mPremiumOwnedText, mChangeSeasonButtons, mChangeSeasonText,
                       mSeasonNumberText, mSeasonExpireText, mLayoutParent, mLinkTemplate, mCellTemplate,
                       OnButtonChangeSeason, OnButtonBuyStars, OnButtonBuyPremium, OnButtonFirstTimeInfo,
                       CloseFirstTimeInfo))

} // namespace game
