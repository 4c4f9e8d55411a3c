/*
 * Loads the challenges, celebrates the reached milestones and claims them in one request.
 * ChallengeSuccess starts OpenAfterTheMissions, which calls Show; that starts UnlockOneByOne,
 * which ends in ReportClaims. Hide stops the sequence and goes straight to ReportClaims.
 * totalPendingChallenges decides whether there is anything to celebrate or claim, and mIsReporting
 * holds back a second claim while one is on its way.
 */
#include "game/social/challenges/ChallengesSceneController.h"

#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/home/MainMenuSceneController.h"
#include "game/frontdoor/rating/AppRatingsHelper.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/challenges/ChallengesScrollerController.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/NotificationBubble.h"
#include "game/ui/widgets/SidePanel.h"

namespace game {
namespace {

constexpr double kLeadInSeconds = 0.25;
constexpr float kScrollSeconds = 1;
// Longer than the 0.7 s that a cell's tweens take, so at normal speed the cell has paid before the
// list scrolls on.
constexpr double kUnlockSeconds = 2;
constexpr double kSecondsBeforeReport = 1;
constexpr std::int64_t kGamesBeforeRatingPrompt = 20;

void AskForRating()
{
    if (PrefManager::GetDeviceLong(PrefManager::pref_appRatingGamesPlayed) >= kGamesBeforeRatingPrompt)
        AppRatingsHelper::PromptIfPossible();
}

void TakeRewards(const ChallengesResponse& answer)
{
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    // A claim can change what both summaries contain, so the cached ones are dropped instead of
    // being served again.
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::PROFILE_SUMMARY);
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::COSMETIC_SUMMARY);
    CurrencyCounts::TickupNextUpdate();
    game->HandleChallenges(answer);
    game->HandlePlayerResponse(answer.playerResponse);
}

} // namespace

REGISTER_COMPONENT(ChallengesSceneController)

void ChallengesSceneController::GetChallenges()
{
    const auto onFailure = [this](const RestResponseError& error) {
        ChallengeFailure(error, {this, &ChallengesSceneController::GetChallenges});
    };
    RestLibrary{}.GetChallenges({this, &ChallengesSceneController::ChallengeSuccess}, {this, onFailure});
}

void ChallengesSceneController::ChallengeSuccess(ChallengesResponse answer)
{
    // Comes first because it sets totalPendingChallenges, which the next line copies into the
    // answer, and because the answer is moved away after that.
    ShowChallenges(answer.challenges);
    answer.pendingComplete = totalPendingChallenges;
    GameManager::Instance()->HandleChallenges(std::move(answer));
    if (totalPendingChallenges > 0)
        StartSequence(OpenAfterTheMissions());
}

Sequence ChallengesSceneController::OpenAfterTheMissions()
{
    // The missions open by themselves after a match as well; the challenges take their turn once those are counted.
    if (mainMenu) {
        // The menu can disappear during the wait. The condition then ends the wait, and the menu
        // is tested again before it is used.
        co_await Until([this] { return !mainMenu || !mainMenu->IsCelebratingMissions(); });
        if (mainMenu) {
            mainMenu->playerRotator->SetActive(false);
            mainMenu->CloseDialogsExcept(this);
        }
    }
    Show();
}

void ChallengesSceneController::ShowChallenges(const std::vector<Challenge>& challenges)
{
    totalPendingChallenges = CountMilestones(challenges, MilestoneStatus::Reached);
    myScrollerController->RefreshData(challenges);
    // Reached but unclaimed milestones count in the second number only: 3 claimed and 2 reached of
    // 12 show as 3/12.
    overallProgressText->SetText(
        fmt::format("{}/{}", CountMilestones(challenges, MilestoneStatus::Claimed), CountMilestones(challenges)));
    if (mainMenu)
        mainMenu->challengesNotificationBubble->Show(totalPendingChallenges);
}

void ChallengesSceneController::Show()
{
    mMoverRect->SlideIn();
    // Milestones whose claim is on its way still count as pending. Without the second test,
    // reopening the panel would start another celebration for them.
    if (totalPendingChallenges == 0 || mIsReporting)
        return;
    completedChallenge = true;
    // If the panel is opened while OpenAfterTheMissions still waits, this ends that wait too, so
    // it won't open the panel again later.
    StopAllSequences();
    StartSequence(UnlockOneByOne());
}

void ChallengesSceneController::Hide()
{
    mMoverRect->SlideOut();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // The exchange clears the flag, so closing again without a new celebration doesn't ask for a
    // rating.
    if (std::exchange(completedChallenge, false))
        AskForRating();
    // Stopped before the claim, so that no further cell starts its unlock. The request names no
    // milestones, so it is the same whether or not the celebration got to its end.
    StopAllSequences();
    ReportClaims();
    if (mainMenu)
        mainMenu->playerRotator->SetActive(true);
}

bool ChallengesSceneController::IsShowing() const
{
    return mMoverRect->IsShowing();
}

void ChallengesSceneController::OnChallengesInfoButton()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString("ChallengeInfoBody"));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

Sequence ChallengesSceneController::UnlockOneByOne()
{
    SetScrollable(false);
    co_await Seconds(kLeadInSeconds);
    while (true) {
        // Asked again on each turn. MarkClaimed changes the status of the milestone just shown, so
        // the search moves on to the next and ends the loop when none is left.
        const std::optional<MilestonePlace> place = myScrollerController->NextToClaim();
        if (!place)
            break;
        myScrollerController->ScrollTo(place->row, kScrollSeconds);
        co_await Seconds(kScrollSeconds);

        // Empty when the row is out of view. The milestone is marked all the same, and just the
        // cell's animation is left out.
        mUnlockingCell = myScrollerController->MarkClaimed(*place);
        if (mUnlockingCell)
            mUnlockingCell->DoUnlock();
        SoundManager::PlaySoundAndForget(sounds::ui_challenge_complete);
        co_await RealSeconds(kUnlockSeconds);
        co_await Seconds(kLeadInSeconds);
    }
    co_await RealSeconds(kSecondsBeforeReport);
    ReportClaims();
}

void ChallengesSceneController::ReportClaims()
{
    // The order matters: with nothing pending the exchange isn't reached, so mIsReporting isn't
    // left set by a call that sends no request.
    if (totalPendingChallenges == 0 || std::exchange(mIsReporting, true))
        return;
    // A cell that paid after the server's answer would show its reward twice.
    CompleteTweens(mUnlockingCell);

    // The rewards reach the profile even if the player has left the home panel by then.
    const auto onAnswer = [panel = Ref(this)](const ChallengesResponse& answer) {
        TakeRewards(answer);
        if (panel)
            panel->ChallengeReportSuccess(answer);
    };
    const auto onFailure = [this](const RestResponseError& error) {
        // Cleared before the retry is handed over, as ReportClaims would otherwise return at once.
        mIsReporting = false;
        ChallengeFailure(error, {this, &ChallengesSceneController::ReportClaims});
    };
    RestLibrary{}.UpdateClaimedChallenges(Unowned(onAnswer), {this, onFailure});
}

void ChallengesSceneController::ChallengeReportSuccess(const ChallengesResponse& answer)
{
    mIsReporting = false;
    StopAllSequences();
    // Counts the pending milestones anew from the answer, so closing the panel afterwards doesn't
    // claim the granted ones again.
    ShowChallenges(answer.challenges);
    SetScrollable(true);
}

void ChallengesSceneController::ChallengeFailure(const RestResponseError& error, Callback<> retry)
{
    // The celebration blocks scrolling and a successful report lifts that. After a failure it has
    // to be lifted here, or the list would stay covered.
    SetScrollable(true);
    GenericFailure(error, std::move(retry), {.playSound = false});
}

} // namespace game
