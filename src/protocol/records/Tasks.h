#pragma once

#include "engine/core/Reflect.h"
#include "protocol/UnixTime.h"

#include <cstdint>
#include <vector>

namespace protocol {

enum class TaskCatagory { Social, Easy, Medium, NUM_CATEGORIES };
BOOST_DESCRIBE_ENUM(TaskCatagory, Social, Easy, Medium, NUM_CATEGORIES)

/// The first three are the task categories; then the rewards for a full day and a full week.
enum class TaskRewardCatagory { Social, Easy, Medium, Daily, Weekly };
BOOST_DESCRIBE_ENUM(TaskRewardCatagory, Social, Easy, Medium, Daily, Weekly)

struct TaskRewardResponse {
    TaskRewardCatagory taskCategory = TaskRewardCatagory::Social;
    std::int32_t scRewarded = 0;
    std::int32_t hcRewarded = 0;
};
BOOST_DESCRIBE_STRUCT(TaskRewardResponse, (), (taskCategory, scRewarded, hcRewarded))

struct TaskResponse {
    UnixTime nextDailyTime;
    bool socialFinished = false;
    bool easyFinished = false;
    bool mediumFinished = false;
    /// Days of this week on which all three tasks were finished.
    std::int32_t weeklyDayStreak = 0;
    std::vector<TaskRewardResponse> taskRewards;

    bool HasCompletedChange(const TaskResponse& aCompare) const
    {
        return socialFinished != aCompare.socialFinished || easyFinished != aCompare.easyFinished ||
               mediumFinished != aCompare.mediumFinished || weeklyDayStreak != aCompare.weeklyDayStreak;
    }
};
BOOST_DESCRIBE_STRUCT(TaskResponse, (),
                      (nextDailyTime, socialFinished, easyFinished, mediumFinished, weeklyDayStreak, taskRewards))

struct TaskCompleteRequest {
    TaskCatagory taskCategory = TaskCatagory::Social;
};
BOOST_DESCRIBE_STRUCT(TaskCompleteRequest, (), (taskCategory))

} // namespace protocol
