/*
 * Shows how far the player's idle income has filled up and lets the player collect it by watching
 * an ad. UpdateIdle picks between the full and the filling view, and in the latter starts a
 * countdown that refreshes the text and the meter until it calls UpdateIdle again. Collecting runs
 * from a confirmation panel to a rewarded ad, during which the menu is switched off, and then to a
 * server call. The profile in the answer goes to the GameManager, whose profile the times and the
 * award are read from.
 */
#include "game/frontdoor/home/MainMenuSceneController.h"
#include "engine/animation/Animator.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/store/ads/AdManager.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/UITouchHand.h"

namespace game {
namespace {

// A view with 0.8 seconds left already shows as full and starts no countdown. A running countdown
// goes on to zero, so the UpdateIdle at its end finds the full state.
constexpr double kCountsAsFullSeconds = 1;
constexpr double kCountdownStepSeconds = 0.25;
constexpr int kCountdownUnits = 2;

const PlayerResponse& Profile()
{
    return GameManager::Instance()->playerProfile;
}

double SecondsUntilFull()
{
    return ServerTimeManager::GetTimeLeft(Profile().idleMaxEndTime).TotalSeconds();
}

void ShowError(const char* key)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), StringUtils::UIString(key));
}

} // namespace

void MainMenuSceneController::UpdateIdle()
{
    ShowIdleProgress();
    const bool full = SecondsUntilFull() <= kCountsAsFullSeconds;
    mIdleFullSection->SetActive(full);
    mIdleNotFullSection->SetActive(!full);
    // Refreshes can come while a countdown runs, so the old one is stopped first and two never
    // write the same text.
    mIdleCountdown.Stop();
    if (full) {
        mTapToCollectHand->PlayTouchHandAnimation();
    } else {
        mTapToCollectHand->Stop();
        mIdleCountdown = StartSequence(CountDownToFull());
    }
}

void MainMenuSceneController::ShowIdleProgress()
{
    const DateTime start = Profile().idleStartTime;
    const DateTime end = Profile().idleMaxEndTime;
    // With a start at 10:00, an end at 14:00 and the time now 11:00, this gives 3600 / 14400 =
    // 0.25. A span of zero or less shows a full meter instead of dividing by it.
    const double whole = (end - start).TotalSeconds();
    const double passed = (ServerTimeManager::GetTimestamp() - start).TotalSeconds();
    // The meter's clip holds its last pose beyond 1.
    mIdleMoneyProgress->SetFloat(IDLE_PROGRESS, whole > 0 ? float(passed / whole) : 1);
}

Sequence MainMenuSceneController::CountDownToFull()
{
    while (SecondsUntilFull() > 0) {
        const std::string left =
            StaticFunctions::TimeRemainingStringShort("", Profile().idleMaxEndTime, kCountdownUnits);
        mIdleNextTimeText->SetText(StringUtils::UIString("FullCollectIn", left));
        ShowIdleProgress();
        co_await RealSeconds(kCountdownStepSeconds);
    }
    // UpdateIdle stops the handle of this same sequence, so the call has to stay the last step.
    UpdateIdle();
}

void MainMenuSceneController::OnButtonCollectIdle()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    if (Profile().nextIdleScAward <= 0)
        return;
    // One dialog at a time: the tip jar puts away whatever side panel stands open.
    CloseDialogsExcept(nullptr);
    mWatchAdToCollectAmount->SetText(std::to_string(Profile().nextIdleScAward));
    mWatchAdToCollectPanel->SetActive(true);
}

void MainMenuSceneController::OnButtonCloseIdlePopup()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mWatchAdToCollectPanel->SetActive(false);
}

void MainMenuSceneController::OnButtonCollectIdleYes()
{
    OnButtonCloseIdlePopup();
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads || !ads->AreAdsAvailable())
        return ShowError("AdUnavailable");

    // The menu rests during the ad, but for the plush, whose animation would otherwise start over.
    const std::vector<Ref<SceneObject>> roots = World::Current().ActiveScene().Roots();
    // The list of roots was taken before this line, so the plush, which becomes a root here, is
    // not in it and stays active.
    mPlayer->mPlayer->Object().SetParent(nullptr, Keep::LocalTransform);
    for (const Ref<SceneObject>& root : roots)
        root->SetActive(root->Name() == "SceneManager");
    CentralDispatch::OnEnableMenu3DBG.Raise(false, false);
    BeginServerWait();
    ads->ShowAd(BFM_Enums::AD_TYPE::RewardSC, {this, &MainMenuSceneController::HandleAdResult});
}

void MainMenuSceneController::HandleAdResult(bool aAdSuccessful)
{
    EndServerWait();
    for (const Ref<SceneObject>& root : World::Current().ActiveScene().Roots())
        root->SetActive(true);
    // The parent was remembered in OnStart. The local transform is kept both ways, so the plush
    // returns to its old place.
    mPlayer->mPlayer->Object().SetParent(mPlayerParent.Get(), Keep::LocalTransform);
    CentralDispatch::OnEnableMenu3DBG.Raise(true, false);
    UpdateIdle();
    if (aAdSuccessful)
        return ClaimIdleAward();
    ShowError("AdFailureBody");
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void MainMenuSceneController::ClaimIdleAward()
{
    // A retry enters here again and repeats only the request, without a second ad.
    ServerCall{.retry = {this, &MainMenuSceneController::ClaimIdleAward}}.Send(
        &RestLibrary::IdleCollect, {this, &MainMenuSceneController::IdleCollectSuccess});
}

void MainMenuSceneController::IdleCollectSuccess(const PlayerResponse& profile)
{
    // This applies to the next update of the counts, so it must be set up before the new profile
    // is handed over.
    CurrencyCounts::StreamAndTickupNextUpdate(CurrencyCounts::CurrencyType::Soft, mIdleCurrencyStartPos->Position());
    GameManager::Instance()->HandlePlayerResponse(profile);
}

} // namespace game
