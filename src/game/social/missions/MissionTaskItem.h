#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/server/tasks/DailyTask.h"

namespace game {

/// One line of the missions panel: a daily task with its one checkbox, or the reward for a full day or week.
class MissionTaskItem final : public Component {
public:
    /// The ticks, each active once it is earned.
    std::vector<Ref<SceneObject>> mCheckboxes;
    Ref<Text> mDescriptionText;
    Ref<Text> mRewardText;
    Ref<Image> mRewardImage;
    /// For a daily task: its picture, and the pictures by task type.
    OptionalRef<Image> mTaskImage;
    std::vector<Asset<Sprite>> mTaskSprites;

    void Init(const CurrentDailyTask& task, bool finished);
    void InitDailyReward(int aDailiesComplete);
    void InitWeeklyReward(int aWeekliesComplete);
    void UpdateReward(TaskRewardCatagory category);
    /// Pops in the missing ticks up to that many and, when that is all of them, pops the reward. Gives the seconds
    /// until the reward is at its largest, or until the last tick has settled.
    float DoUnlock(int numCheckboxes);

    int GetNumberOfCheckboxes() const { return int(mCheckboxes.size()); }
    Vec3 GetReawardPosition() const { return mRewardImage->Object().Position(); }

    Nullable<TaskRewardResponse> mReward;
    CurrentDailyTask mDailyTask;

private:
    void ShowCheckboxes(int count);
};
BOOST_DESCRIBE_STRUCT(MissionTaskItem, (Component),
                      (mCheckboxes, mDescriptionText, mRewardText, mRewardImage, mTaskImage, mTaskSprites))

} // namespace game
