/*
 * Loads a season and shows it as a map with its texts, and routes presses on the map, the season
 * arrows and the back button. Each way of showing a season ends in ShowSeason, which stores the
 * response and starts InitWithSummarySequence. That sequence places the season's layout if needed,
 * fills it with rows, sets the texts and refreshes an open preview. The response comes from the
 * cache when it is fresh there, and otherwise from the server through GetSeasonPassSuccess.
 */
#include "game/social/season/SeasonPassSceneController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/season/SeasonPassBuyEndlessController.h"
#include "game/social/season/SeasonPassLayoutController.h"
#include "game/social/season/SeasonPassPreviewController.h"
#include "game/social/season/SeasonPassShops.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/BF_AnimationCurves.h"

namespace game {
namespace {

// Sent as the season number when no last viewed season is stored.
constexpr int kCurrentSeason = -1;
constexpr float kSlideSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(SeasonPassSceneController)

void SeasonPassSceneController::OnStart()
{
    // Parks the panel one panel width to the side, so a width of 800 puts it at x = 800.
    // InitWithSummarySequence slides it back to 0 once the layout is in place.
    mMainPanel->SetAnchoredPosition({mMainPanel->Width(), 0});
    GetSeasonPassSummary(PrefManager::GetInt(PrefManager::pref_lastViewedSeasonNumber, kCurrentSeason));
    // The introduction opens by itself only once. The flag is stored at once, not when the popup
    // is closed.
    if (!PrefManager::GetBool(PrefManager::pref_seenSeasonPass)) {
        mInfoPopup->SetActive(true);
        PrefManager::SetBool(PrefManager::pref_seenSeasonPass, true);
    }
}

void SeasonPassSceneController::GetSeasonPassSummary(int aSeasonNumber)
{
    // A cached season is shown without touching the player profile, which is updated only from a
    // server answer.
    if (const auto cached = ServerDataCacheManager::GetFreshData<SeasonPassResponse>(
            ServerCacheDataType::SEASON_PASS_SUMMARY, aSeasonNumber))
        return ShowSeason(*cached);
    ServerCall{.retry = {this, [this, aSeasonNumber] { GetSeasonPassSummary(aSeasonNumber); }}}.Send(
        &RestLibrary::GetSeasonPass, {this, &SeasonPassSceneController::GetSeasonPassSuccess},
        SeasonPassRequest{aSeasonNumber});
}

void SeasonPassSceneController::GetSeasonPassSuccess(const SeasonPassResponse& answer)
{
    // Stored under the season number in the answer, not the one asked for. If -1 was asked for and
    // season 3 came back, the entry belongs to 3.
    ServerDataCacheManager::UpdateCacheEntry(ServerCacheDataType::SEASON_PASS_SUMMARY, answer,
                                             answer.seasonPass.seasonNumber);
    GameManager::Instance()->UpdatePlayerProfile(answer.playerResponse);
    ShowSeason(answer);
}

void SeasonPassSceneController::ShowSeason(const SeasonPassResponse& response)
{
    mSeasonPassResponse = response;
    // An earlier sequence may still be waiting for its layout. Left running, it would place a
    // second map beside the new one.
    mDisplay.Stop();
    mDisplay = StartSequence(InitWithSummarySequence());
}

Sequence SeasonPassSceneController::InitWithSummarySequence()
{
    // The same layout is kept between seasons and after a claim, and only its data is set anew.
    if (!mLayoutController || mLayoutId != Season().layoutId)
        co_await PlaceLayout();
    // Not awaited, so the map and texts are filled in while the panel slides.
    TweenAnchoredX(*mMainPanel, 0, kSlideSeconds).Ease(BF_AnimationCurves::slideOut);

    mDisplayList = GetTierRows(*mSeasonPassResponse);
    // Read and emptied in one step, so that a tier is marked as just unlocked in one display only.
    const int justUnlocked = std::exchange(mJustUnlockedIndex, {}).value_or(SeasonPassLayoutController::kNoTier);
    // Null when PlaceLayout found no layout. The texts and popups below still work without a map.
    if (mLayoutController)
        mLayoutController->SetData(mDisplayList, mCellTemplate, justUnlocked);
    ShowSeasonTexts();

    // An open preview gets the new row of its tier, since the one it was given is from before the
    // rebuild. It is left as it is when this season has no such tier.
    if (const auto* row = FindTier(mDisplayList, mItemPreview->LastPreviewTier()); row && mItemPreview->IsShowing())
        ShowPreview(*row);
    if (NavigationManager::HasNodeDataSpecificKey(NodeKey::SeasonPassBuyStars) || forceShowStars) {
        // The request to open the star shop is used up here, or it would repeat with each later
        // display.
        NavigationManager::RemoveNodeDataSpecificKey(NodeKey::SeasonPassBuyStars);
        OnButtonBuyStars();
    }
}

Sequence SeasonPassSceneController::PlaceLayout()
{
    // Cleared before the load. If the sequence is stopped while waiting, the controller stays
    // null, and the next display places the layout again even though mLayoutId already matches.
    mLayoutController = nullptr;
    StaticFunctions::SafeDestroyAllChildren(mLayoutParent);
    mLayoutId = Season().layoutId;

    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const SeasonPassLayout* layout = assets->SeasonPassDatabase->GetLayoutByID(mLayoutId);
    if (!layout) {
        BF_Logger::LogError("There is no season pass layout {}", mLayoutId);
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), StringUtils::UIString("SeasonLayoutMissing"));
        co_return;
    }

    const Completion<Ref<SceneObject>> loaded;
    // The callback owns a copy of the completion and does nothing but fill it. Creating the map is
    // left to the sequence, so a load that ends after a stop places nothing.
    assets->LoadAsync<SceneObject>(layout->Prefab, Unowned([loaded](Ref<SceneObject> map) { loaded.Complete(map); }));
    const Task<Ref<SceneObject>> loading = loaded.GetTask();
    const Ref<SceneObject> original = co_await loading;
    // The prefab must carry a SeasonPassLayoutController on its root, because the result is used
    // unchecked.
    mLayoutController = Instantiate(original.Get(), mLayoutParent)->GetComponent<SeasonPassLayoutController>();
    mLayoutController->Init({this, &SeasonPassSceneController::OnItemPressCallback}, mLinkTemplate);
}

void SeasonPassSceneController::ShowSeasonTexts()
{
    const SeasonPass& season = Season();
    const std::string name = StringUtils::UIString("SeasonNumberLong", season.seasonNumber);
    mChangeSeasonButtons->SetActive(mSeasonPassResponse->allSeasonNumbers.size() > 1);
    mChangeSeasonText->SetText(name);
    mSeasonNumberText->SetText(name);

    const DateTime now = ServerTimeManager::GetTimestamp();
    const bool upcoming = now < season.startDate;
    // Premium is offered for running and finished seasons, but not before the start or when it is
    // already owned.
    mPremiumPurchaseButton->SetActive(!season.isPremiumOwned && !upcoming);
    mPremiumOwnedText->SetActive(season.isPremiumOwned);
    mPremiumPurchaseText->SetKey("PortalPassUpgrade");

    const auto countdown = [](const char* key, DateTime moment) {
        return StringUtils::UIString(key, StaticFunctions::TimeRemainingString("", moment));
    };
    // The limits belong to the season: at exactly startDate it has begun, and at exactly endDate
    // it still counts down.
    if (upcoming)
        mSeasonExpireText->SetText(countdown("SeasonStartsIn", season.startDate));
    else if (now > season.endDate)
        mSeasonExpireText->SetKey("SeasonFinished");
    else
        mSeasonExpireText->SetText(countdown("SeasonEndsIn", season.endDate));
}

void SeasonPassSceneController::OnButtonChangeSeason(bool aLeft)
{
    std::vector<std::int32_t>& numbers = mSeasonPassResponse->allSeasonNumbers;
    // Sorted so that a step goes to the next lower or higher season number. The order stays in the
    // stored response.
    std::ranges::sort(numbers);
    const auto shown = std::ranges::find(numbers, Season().seasonNumber);
    const int index = shown != numbers.end() ? int(shown - numbers.begin()) : -1;
    // Wraps around at the ends: with seasons 1, 2 and 3 and season 1 shown, left gives index -1,
    // which becomes 2, and so season 3.
    GetSeasonPassSummary(numbers.at(StaticFunctions::NegativeModulus(index + (aLeft ? -1 : 1), int(numbers.size()))));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void SeasonPassSceneController::OnItemPressCallback(const SeasonPassAwardDisplayCell& row)
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // GetTierRows adds the endless row only if the season has endless data, which is why the data
    // can be read here without a check.
    if (row.tierNumber == SeasonPassAwardDisplayCell::kEndless)
        mClaimEndless->Show(*Season().seasonPassEndlessTierData, {this, &SeasonPassSceneController::OnEndlessClaim},
                            row.unlocked);
    else
        ShowPreview(row);
}

void SeasonPassSceneController::ShowPreview(const SeasonPassAwardDisplayCell& row)
{
    mItemPreview->Show(row, {this, &SeasonPassSceneController::OnItemClaimCallback}, Season().isPremiumOwned,
                       {this, &SeasonPassSceneController::OnButtonBuyPremium});
}

void SeasonPassSceneController::OnButtonFirstTimeInfo()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mInfoPopup->SetActive(true);
}

void SeasonPassSceneController::CloseFirstTimeInfo()
{
    mInfoPopup->SetActive(false);
}

bool SeasonPassSceneController::handleBackButton()
{
    // Stored with each press, whether or not it closes a popup, so that OnStart can return to this
    // season.
    if (mSeasonPassResponse)
        PrefManager::SetInt(PrefManager::pref_lastViewedSeasonNumber, Season().seasonNumber);

    if (mItemPreview->IsShowing())
        mItemPreview->Hide();
    else if (mBuyStars->IsShowing())
        mBuyStars->Hide();
    else if (mBuyPremium->IsShowing())
        mBuyPremium->Hide();
    else if (mClaimEndless->IsShowing())
        mClaimEndless->Hide();
    else if (mInfoPopup->IsActive())
        CloseFirstTimeInfo();
    else
        return false;
    // One press closes one popup. With none open, the method returns false and leaves the press to
    // its caller.
    return true;
}

} // namespace game
