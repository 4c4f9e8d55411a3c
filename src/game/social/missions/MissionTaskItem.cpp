/*
 * Fills one row of the missions panel and animates its ticks. The Init methods set the ticks at
 * once and end in UpdateReward, which looks the reward up in TaskManager's response and keeps it
 * in mReward. DoUnlock later pops in the missing ticks and returns a time for the caller to wait.
 */
#include "game/social/missions/MissionTaskItem.h"

#include "engine/animation/ObjectTweens.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/server/tasks/TaskManager.h"

namespace game {
namespace {

constexpr float kPopScale = 2;
constexpr float kHalfPopSeconds = 0.3f;

void AppendPop(TweenChain& chain, SceneObject& object)
{
    chain.Append(TweenScale(object, kPopScale, kHalfPopSeconds)).Append(TweenScale(object, 1, kHalfPopSeconds));
}

} // namespace

REGISTER_COMPONENT(MissionTaskItem)

void MissionTaskItem::Init(const CurrentDailyTask& task, bool finished)
{
    mDailyTask = task;
    ShowCheckboxes(finished ? 1 : 0);
    mDescriptionText->SetText(task.GetLocalizedDescription());
    // A type beyond the end of mTaskSprites leaves the picture as it was.
    if (const auto type = std::size_t(task.TaskType); mTaskImage && type < mTaskSprites.size())
        mTaskImage->SetSprite(mTaskSprites[type]);
    UpdateReward(TaskRewardCatagory(task.mCategory));
}

void MissionTaskItem::InitDailyReward(int aDailiesComplete)
{
    ShowCheckboxes(aDailiesComplete);
    UpdateReward(TaskRewardCatagory::Daily);
}

void MissionTaskItem::InitWeeklyReward(int aWeekliesComplete)
{
    ShowCheckboxes(aWeekliesComplete);
    UpdateReward(TaskRewardCatagory::Weekly);
}

void MissionTaskItem::ShowCheckboxes(int count)
{
    for (int i = 0; i < GetNumberOfCheckboxes(); ++i)
        mCheckboxes[i]->SetActive(i < count);
}

void MissionTaskItem::UpdateReward(TaskRewardCatagory category)
{
    // Cleared first, so that without a response or a matching entry the item holds no reward; the
    // text and picture then keep their old content.
    mReward.reset();
    const Nullable<TaskResponse>& tasks = TaskManager::GetTaskResponse();
    if (!tasks)
        return;
    const auto reward = std::ranges::find(tasks->taskRewards, category, &TaskRewardResponse::taskCategory);
    if (reward == tasks->taskRewards.end())
        return;
    mReward = *reward;
    const bool paysCoins = reward->scRewarded > 0;
    mRewardText->SetText(std::to_string(paysCoins ? reward->scRewarded : reward->hcRewarded));
    mRewardImage->SetSprite(SceneAssetManager::GetSprite(paysCoins ? sprites::general_coin : sprites::general_diamond));
}

float MissionTaskItem::DoUnlock(int numCheckboxes)
{
    CompleteTweens(this);
    TweenChain chain(*this);
    for (int i = 0; i < std::min(numCheckboxes, GetNumberOfCheckboxes()); ++i) {
        // The callback runs after this loop is over, so it captures its own copy of the Ref.
        const Ref<SceneObject> tick = mCheckboxes[i];
        if (tick->IsActive())
            continue;
        chain.AppendCallback(this, [tick] { tick->SetActive(true); });
        AppendPop(chain, *tick);
    }
    const float seconds = chain.Length();
    // With three checkboxes and one already active, DoUnlock(3) pops two ticks in 2 * 0.6 = 1.2
    // seconds and returns 1.5, when the reward is at double size. DoUnlock(2) pops one tick and
    // returns 0.6.
    if (numCheckboxes != GetNumberOfCheckboxes())
        return seconds;
    AppendPop(chain, mRewardImage->Object());
    return seconds + kHalfPopSeconds;
}

} // namespace game
