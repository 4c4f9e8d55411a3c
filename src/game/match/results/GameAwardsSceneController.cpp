/*
 * Closes a match in one pass: `Show` stores the report and rows, counts the match for tasks and
 * rating, and picks the buttons for a friend game or an ordinary one. From there the home button,
 * the back button and the friend countdown all end in `OnButtonMainMenu`, which either leaves at
 * once or, for a lobby guest, waits for the host. Sharing runs beside this and holds a navigation
 * transition, so leaving is put off until the sheet has closed. `mGoingHome` lets the way home
 * start just once.
 */
#include "game/match/results/GameAwardsSceneController.h"

#include "engine/device/ShareSheet.h"
#include "engine/ui/Text.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/rating/AppRatingsHelper.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/results/GameResultsScoreItem.h"
#include "game/online/session/LobbyManager.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/screens/ServerCall.h"
#include "game/server/tasks/TaskManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kAutoBackSeconds = 15;
constexpr float kSecondsBeforeNotice = 3;
constexpr float kNoticeSeconds = 15;

bool HasLobby()
{
    const Ref<LobbyManager> lobbies = LobbyManager::Instance();
    return lobbies && lobbies->HasLobby();
}

void ShowShareBonusFailure(const RestResponseError& error)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), error.MessageOr("AdServerError"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

} // namespace

REGISTER_COMPONENT(GameAwardsSceneController)

void GameAwardsSceneController::OnEnable()
{
    CentralDispatch::OnAnyClientDisconnected.Add(this, &GameAwardsSceneController::OnAnyClientDisconnected);
}

void GameAwardsSceneController::OnDisable()
{
    CentralDispatch::OnAnyClientDisconnected.RemoveAll(this);
}

void GameAwardsSceneController::Show(std::span<const ScoreItem> aScoreItems, const ReportResponse& aReportResponse,
                                     std::vector<Ref<GameResultsScoreItem>> aResultsItems)
{
    mReportResponse = aReportResponse;
    mResultsItems = std::move(aResultsItems);
    const auto mine = std::ranges::find(aScoreItems, LocalSeat(), &ScoreItem::mPlayerNumber);
    // Without a score of its own this peer counts nothing, and its buttons are left as they were.
    if (mine == aScoreItems.end())
        return;

    const bool won = ScoreItem::GetMyPlacement(aScoreItems, mine->mPlayerNumber) == 1;
    AppRatingsHelper::CountFinishedMatch(won);
    if (won)
        TaskManager::AddToTask(TaskType::WinMatch);
    // A match below the limit re-arms the daily notice, which the results screen shows once while
    // this flag is unset.
    if (!aReportResponse.dailyXpLimitReached)
        PrefManager::SetBool(PrefManager::pref_seenDailyLimit, false);
    TaskManager::AddToTask(TaskType::PlayMatch);
    TaskManager::AddToTask(TaskType::ScorePoint, mine->mScore);

    mIsFriendGame = HasLobby();
    mShareGives2X = false;
    mShareSection->SetActive(!mIsFriendGame);
    mHomeButton->SetActive(!mIsFriendGame);
    mHomeButtonFriendGame->SetActive(mIsFriendGame);
    mFriendAutoBackTimerSection->SetActive(mIsFriendGame);
    if (mIsFriendGame)
        StartSequence(CountDownToLobby());

    NavigationManager::UpdateLastLocation(Name(), false);
    AnalyticsManager::GameEnd(LeadOverBestBot(aScoreItems, *mine));
}

int GameAwardsSceneController::LeadOverBestBot(std::span<const ScoreItem> scores, const ScoreItem& mine) const
{
    int best = 0;
    for (const ScoreItem& score : scores) {
        if (score.mPlayerNumber != mine.mPlayerNumber && IsBotSeat(score.mPlayerNumber))
            best = std::max(best, int(score.mScore));
    }
    // 500 points against bots with 300 and 420 give 80, and 350 points give -70. With no bot, or
    // none above zero, the result is 0.
    return best > 0 ? mine.mScore - best : 0;
}

void GameAwardsSceneController::OnAnyClientDisconnected(std::uint64_t aClientId)
{
    const auto row = std::ranges::find(mResultsItems, aClientId,
                                       [](const Ref<GameResultsScoreItem>& item) { return item->Seat().mClientId; });
    if (row != mResultsItems.end())
        (*row)->ExitAnimation();
}

Sequence GameAwardsSceneController::CountDownToLobby()
{
    // Shows 14 down to 0, a second each, 15 seconds in all.
    for (int left = kAutoBackSeconds - 1; left >= 0; --left) {
        mFriendAutoBackTimerText->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    // `OnButtonMainMenu` ignores a call during a transition, and the countdown makes just one, so
    // it has to wait here.
    co_await Until([] { return !NavigationManager::IsInTransition(false); });
    OnButtonMainMenu();
}

bool GameAwardsSceneController::HandleBackButton()
{
    // With neither home button visible the press is left to others; otherwise it counts as used
    // even when `OnButtonMainMenu` ignores it.
    if (!mHomeButton->IsActiveInHierarchy() && !mHomeButtonFriendGame->IsActiveInHierarchy())
        return false;
    OnButtonMainMenu();
    return true;
}

void GameAwardsSceneController::OnButtonMainMenu()
{
    if (mGoingHome || NavigationManager::IsInTransition(false))
        return;
    mGoingHome = true;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    // The lobby host and ordinary games wait for nobody; a guest goes on once the lobby is open.
    if (!mIsFriendGame || LobbyManager::Instance()->IsLobbyHost()) {
        ReturnToMainMenu();
        return;
    }
    BeginServerWait();
    // A lobby that opens within three seconds spares the guest the notice, as `OnLobbyWaitOver`
    // cancels the call.
    CallAfter(kSecondsBeforeNotice, &GameAwardsSceneController::ShowWaitingOnHost);
    LobbyManager::Instance()->WaitForLobbyOpen({this, &GameAwardsSceneController::OnLobbyWaitOver});
}

void GameAwardsSceneController::ShowWaitingOnHost()
{
    ModalManager::ShowTimedInfo(StringUtils::UIString("WaitingOnHostLobby"), kNoticeSeconds);
    CentralDispatch::OnProgressDone.Raise();
}

void GameAwardsSceneController::OnLobbyWaitOver(bool open)
{
    CancelCall(&GameAwardsSceneController::ShowWaitingOnHost);
    if (open)
        ReturnToMainMenu();
    else
        ZRNetworkSceneManager::DisconnectToMainMenu();
}

void GameAwardsSceneController::ReturnToMainMenu()
{
    PrefManager::SetInt(PrefManager::kRecentForfeitKey, 0);
    NodeData data;
    // Asked afresh instead of using `mIsFriendGame`, so a lobby lost since `Show` is not asked for
    // again.
    if (HasLobby())
        data[NodeKey::ReconnectWithLobby] = true;
    ZRNetworkSceneManager::EndSession();
    // Also reached without `BeginServerWait`, by the host and in ordinary games.
    EndServerWait();
    LoadingScreenManager::Show();
    NavigationManager::LoadNavigationNode(NavigationManager::mainMenuNode, false, std::move(data));
}

void GameAwardsSceneController::OnButtonShare()
{
    NavigationManager::BeginTransition();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ShareSheet::ShareScreenshot(StringUtils::UIString("ShareText"),
                                {this, &GameAwardsSceneController::OnShareSheetClosed});
}

void GameAwardsSceneController::OnShareSheetClosed(ShareResult result, const std::string& error)
{
    // Must come before the early returns: a cancelled share has to end the transition as well, or
    // the home button would stay dead.
    NavigationManager::EndTransition();
    Log::Info("Share Sheet was closed. Result code: {} error: {}", int(result), error);
    if (result == ShareResult::Cancelled)
        return;
    AnalyticsManager::ShareGame();
    if (!mShareGives2X)
        return;
    ServerCall{.onFailure = &ShowShareBonusFailure}.Send(
        &RestLibrary::ReportWatchedAd, {this, &GameAwardsSceneController::OnShareBonus},
        MakeWatchedAdRequest(BFM_Enums::AD_TYPE::ShareMultiplier, mReportResponse.scAwarded, mReportResponse.xpGained));
}

void GameAwardsSceneController::OnShareBonus(const AdAwardResponse& answer)
{
    GameManager::Instance()->HandlePlayerResponse(answer.playerResponse);
    // Adds the bonus to the match's winnings: 120 coins and a bonus of 120 show 240.
    mCoinAward->SetText(ToText(mReportResponse.scAwarded + answer.scAwarded, "n0"));
    mXPAward->SetText(ToText(mReportResponse.xpGained + answer.starsAwarded, "n0"));
    // Written on success, so a failed call leaves the stored date alone.
    PrefManager::SetLong(PrefManager::pref_lastShareMultiplierDate, ServerTimeManager::GetTimestamp().ticks);
}

} // namespace game
