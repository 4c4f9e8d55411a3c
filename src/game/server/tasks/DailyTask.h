#pragma once

#include "game/Prelude.h"
#include "protocol/records/Tasks.h"

namespace game {

/// What a daily task counts. A "SingleRound" count falls back to 0 when a round ends with the task unfinished.
enum class TaskType {
    Emote,
    ViewOtherPlayerProfile,
    VisitShop,
    CustomizeBanner,
    CustomizePortal,
    CustomizeCharacter,
    PlayMatch,
    ShootTarget,
    DestroyObstacle,
    HitBullseye,
    ScorePoint,
    CollectPowerup,
    ProgressSeasonPath,
    WinMatch,
    ShootUniqueTargetSingleRound,
    DestroyObstalceSingleRound,
    HitBullseyeSingleRound,
    CollectPowerupSingleRound,
    NUM_TASKS
};
BOOST_DESCRIBE_ENUM(TaskType, Emote, ViewOtherPlayerProfile, VisitShop, CustomizeBanner, CustomizePortal,
                    CustomizeCharacter, PlayMatch, ShootTarget, DestroyObstacle, HitBullseye, ScorePoint,
                    CollectPowerup, ProgressSeasonPath, WinMatch, ShootUniqueTargetSingleRound,
                    DestroyObstalceSingleRound, HitBullseyeSingleRound, CollectPowerupSingleRound, NUM_TASKS)

struct DailyTask {
    game::TaskType TaskType = game::TaskType::Emote;
    int AmountNeeded = 0;
    /// Unique within its category, and stored on the device.
    int Id = 0;

    std::string GetLocalizedDescription() const;
};
BOOST_DESCRIBE_STRUCT(DailyTask, (), (TaskType, AmountNeeded, Id))

/// One of today's three tasks.
struct CurrentDailyTask : DailyTask {
    TaskCatagory mCategory = TaskCatagory::Social;
    int mProgressAmount = 0;

    bool IsFinished() const { return mProgressAmount >= AmountNeeded; }
    void ForceComplete() { mProgressAmount = AmountNeeded; }
};

/// The tasks that a day's three are drawn from.
struct DailyTaskDatabaseSO {
    std::vector<DailyTask> SocialTasks;
    std::vector<DailyTask> EasyTasks;
    std::vector<DailyTask> MediumTasks;

    /// Empty for a value that is no category.
    std::span<const DailyTask> GetTaskListByCategory(TaskCatagory aCategory) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(DailyTaskDatabaseSO, (), (SocialTasks, EasyTasks, MediumTasks))

} // namespace game
