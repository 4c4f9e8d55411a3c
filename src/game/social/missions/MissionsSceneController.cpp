/*
 * Celebrates the difference between TaskManager's current response and mLastTaskResponse, the
 * static snapshot of what was last shown. Enabling, profile updates, locale changes and new tasks
 * all lead to RefreshData, which draws the rows from the snapshot, restarts the countdown, and
 * then either starts Claim or takes a new snapshot. Claim lowers the wallet counters, opens the
 * panel and raises them again reward by reward. The countdown ends in a request whose answer leads
 * back to RefreshData.
 */
#include "game/social/missions/MissionsSceneController.h"

#include "engine/content/Localization.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/server/tasks/TaskManager.h"
#include "game/store/wallet/CurrencyCounts.h"
#include "game/ui/widgets/Countdown.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.66f;
/// Lets the menu panel that holds this one finish sliding in.
constexpr double kArrivalSeconds = 0.75;
constexpr double kSecondsAfterReward = 0.75;

} // namespace

REGISTER_COMPONENT(MissionsSceneController)

void MissionsSceneController::OnCreate()
{
    Show(false, false, false);
}

void MissionsSceneController::OnEnable()
{
    GameManager::Instance()->PlayerProfileUpdated.Add(this, &MissionsSceneController::RefreshData);
    World::Current().Get<Localization>().OnLocaleChanged.Add(this, &MissionsSceneController::OnLocaleChanged);
    // Not only at creation: an ad deactivates the menu, which stops the countdown.
    RefreshData();
}

void MissionsSceneController::OnDisable()
{
    if (const Ref<GameManager> game = GameManager::Instance())
        game->PlayerProfileUpdated.Remove(this, &MissionsSceneController::RefreshData);
    World::Current().Get<Localization>().OnLocaleChanged.Remove(this, &MissionsSceneController::OnLocaleChanged);
}

void MissionsSceneController::OnButtonToggleShow()
{
    Show(!mShowing, true);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MissionsSceneController::Show(bool aShow, bool aAnimate, bool aRefresh)
{
    mShowing = aShow;
    mArrow->SetLocalScale({1, aShow ? -1 : 1, 1});
    // The panel is open at 0 and closed when shifted by its own height.
    const float y = aShow ? 0 : mMoverPanel->Height();
    // A slide still under way would go on moving the panel against the new target.
    KillTweens(mMoverPanel->Object());
    if (aAnimate)
        TweenAnchoredY(*mMoverPanel, y, kSlideSeconds);
    else
        mMoverPanel->SetAnchoredY(y);
    if (aRefresh)
        RefreshData();
}

void MissionsSceneController::UpdateLastResponse()
{
    mLastTaskResponse = TaskManager::GetTaskResponse();
    // The snapshot outlives the panel, so its owner is kept with it. When the life id differs,
    // RefreshData starts from a new snapshot instead of celebrating the difference between two
    // players.
    mLastTaskResponseLifeId = AuthManager::currentPlayerAuth().lifeId;
}

bool MissionsSceneController::ForgetWhatWasReset(const TaskResponse& now)
{
    TaskResponse& last = *mLastTaskResponse;
    // A copy from before the clearing, because `last` refers to the snapshot itself and is changed
    // below.
    const TaskResponse shown = last;
    if (last.nextDailyTime != now.nextDailyTime)
        last.socialFinished = last.easyFinished = last.mediumFinished = false;
    // A streak that has shrunk counts as reset. If 5 was shown and the answer says 1, the snapshot
    // drops to 0, so that the first tick of the new week is still new.
    if (last.weeklyDayStreak > now.weeklyDayStreak)
        last.weeklyDayStreak = 0;
    return last.HasCompletedChange(shown);
}

void MissionsSceneController::RefreshData()
{
    const Nullable<TaskResponse>& now = TaskManager::GetTaskResponse();
    if (!now)
        return;
    if (!mLastTaskResponse || mLastTaskResponseLifeId != AuthManager::currentPlayerAuth().lifeId)
        UpdateLastResponse();
    // The new day's tasks start unticked, and the panel comes down to show that.
    const bool wasReset = ForgetWhatWasReset(*now);

    const std::vector<CurrentDailyTask>& tasks = TaskManager::GetCurrentTasks();
    int finishedBefore = 0;
    for (std::size_t i = 0; i < std::min(mDailies.size(), tasks.size()); ++i) {
        // Read from the snapshot and not from the current response: a task finished since then
        // stays unticked here, for Claim to pop in.
        const bool finished = TaskManager::IsRecorded(*mLastTaskResponse, tasks[i].mCategory);
        mDailies[i]->Init(tasks[i], finished);
        finishedBefore += finished;
    }
    mDailyReward->InitDailyReward(finishedBefore);
    mWeeklyReward->InitWeeklyReward(mLastTaskResponse->weeklyDayStreak);

    // Stops both the countdown and a Claim under way. If that Claim had lowered the counters, they
    // are released next, or the wallet would go on showing too little.
    StopAllSequences();
    if (std::exchange(mCountersHeldBack, false))
        CurrencyCounts::TickupNow();
    StartSequence(CountDownToReset(now->nextDailyTime));
    if (wasReset || now->HasCompletedChange(*mLastTaskResponse))
        StartSequence(Claim());
    else
        UpdateLastResponse();
}

Nullable<TaskRewardResponse> MissionsSceneController::Unlock::Reward() const
{
    // With three checkboxes, a step that ticks two brings no reward, and a step that ticks all
    // three brings the item's.
    return checkboxes == item->GetNumberOfCheckboxes() ? item->mReward : std::nullopt;
}

std::vector<MissionsSceneController::Unlock>
MissionsSceneController::UnlocksSinceLastResponse(const TaskResponse& now) const
{
    std::vector<Unlock> unlocks;
    int dailiesFinished = 0;
    for (const Ref<MissionTaskItem>& daily : mDailies) {
        if (!TaskManager::IsRecorded(now, daily->mDailyTask.mCategory))
            continue;
        ++dailiesFinished;
        if (!TaskManager::IsRecorded(*mLastTaskResponse, daily->mDailyTask.mCategory))
            unlocks.push_back({daily, 1});
    }
    // The step carries the day's total, not just the new ticks. With one task shown before and one
    // finished since, the list is {daily, 1}, {mDailyReward, 2}.
    if (!unlocks.empty())
        unlocks.push_back({mDailyReward, dailiesFinished});
    if (dailiesFinished == mDailyReward->GetNumberOfCheckboxes())
        unlocks.push_back({mWeeklyReward, now.weeklyDayStreak});
    return unlocks;
}

Sequence MissionsSceneController::Claim()
{
    co_await NextFrame();
    // Opens without a refresh, since RefreshData would stop this very sequence.
    Show(true, false, false);

    // The profile has been paid already, so the counters go back to before the rewards.
    const std::vector<Unlock> unlocks = UnlocksSinceLastResponse(TaskManager::GetTaskResponse().value());
    const PlayerResponse& profile = GameManager::Instance()->playerProfile;
    std::int64_t sc = profile.sc;
    std::int64_t hc = profile.hc;
    for (const Unlock& unlock : unlocks) {
        if (const auto reward = unlock.Reward()) {
            sc -= reward->scRewarded;
            hc -= reward->hcRewarded;
        }
    }
    // A reward may have been spent before this panel came into view.
    sc = std::max<std::int64_t>(sc, 0);
    hc = std::max<std::int64_t>(hc, 0);
    // With 500 coins in the profile and unlocked rewards of 100 and 50, the counter starts at 350,
    // then climbs to 450 and 500 in the loop below.
    CurrencyCounts::SetCurrencyTexts(sc, hc, profile.stars);
    mCountersHeldBack = true;

    if (Object().Position().x < 0)
        co_await Seconds(kArrivalSeconds);
    // Must come after UnlocksSinceLastResponse, which compares with the old snapshot. A Claim
    // stopped before this point leaves its finished tasks to be found again by the next refresh;
    // one stopped later is not repeated.
    UpdateLastResponse();

    for (const Unlock& unlock : unlocks) {
        co_await Seconds(unlock.item->DoUnlock(unlock.checkboxes));
        const auto reward = unlock.Reward();
        if (!reward)
            continue;
        using Currency = CurrencyCounts::CurrencyType;
        CurrencyCounts::StreamEffect(reward->scRewarded > 0 ? Currency::Soft : Currency::Hard,
                                     unlock.item->GetReawardPosition());
        sc += reward->scRewarded;
        hc += reward->hcRewarded;
        CurrencyCounts::TickupNow(sc, hc);
        co_await Seconds(kSecondsAfterReward);
    }
    mCountersHeldBack = false;
    CurrencyCounts::TickupNow();
}

Sequence MissionsSceneController::CountDownToReset(DateTime reset)
{
    co_await CountDown(mTimer, "ResetsIn", reset);
    RestLibrary{}.GetTasks({this, &MissionsSceneController::OnNewTasks}, {});
}

void MissionsSceneController::OnNewTasks(const TaskResponse& answer)
{
    // Stored first, because RefreshData reads the response from TaskManager. It also starts the
    // countdown to the next reset.
    TaskManager::UpdateTaskResponse(answer);
    RefreshData();
}

} // namespace game
