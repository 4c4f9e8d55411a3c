/*
 * Pays players for finishing tasks, kept as one bit each in tasksToday. The finish that sets the
 * last bit also pays the Daily reward and counts a full day towards the Weekly one. Finishing
 * answers with the profile, listing with the current state and the reward table.
 */
#include "backend/economy/Tasks.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/Wallet.h"
#include "backend/storage/Calendar.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int32_t BitOf(TaskCatagory category)
{
    return 1 << static_cast<int>(category);
}

// One bit above the last task, less one, sets every task's bit: three tasks give 8 - 1 = 7.
constexpr std::int32_t kAllTasks = BitOf(TaskCatagory::NUM_CATEGORIES) - 1;

bool HasFinished(const Player& player, TaskCatagory category)
{
    return (player.tasksToday & BitOf(category)) != 0;
}

PlayerResponse FinishTask(Call& call, const TaskCompleteRequest& request)
{
    const TaskCatagory category = request.taskCategory;
    // The category comes from the client and becomes a shift count and a map key, so its range is
    // checked first.
    Demand(category >= TaskCatagory::Social && category < TaskCatagory::NUM_CATEGORIES, "There is no such task.",
           "taskCategory");
    Player& player = call.player;
    // A repeated finish pays nothing, but still gets the profile.
    if (HasFinished(player, category))
        return ProfileOf(call);

    const Rules& rules = call.economy.rules;
    player.tasksToday |= BitOf(category);
    Grant(call.db, player, rules.taskRewards.at(static_cast<TaskRewardCatagory>(category)));
    if (player.tasksToday == kAllTasks) {
        Grant(call.db, player, rules.taskRewards.at(TaskRewardCatagory::Daily));
        // Equality pays the weekly reward only as the count reaches the target, not on later full
        // days.
        if (++player.fullDaysThisWeek == rules.fullDaysForWeeklyReward)
            Grant(call.db, player, rules.taskRewards.at(TaskRewardCatagory::Weekly));
    }
    return ProfileOf(call);
}

} // namespace

TaskResponse TasksOf(Call& call)
{
    const Player& player = call.player;
    TaskResponse tasks{
        .nextDailyTime = UnixTime::FromSeconds((player.day + 1) * kSecondsPerDay),
        .socialFinished = HasFinished(player, TaskCatagory::Social),
        .easyFinished = HasFinished(player, TaskCatagory::Easy),
        .mediumFinished = HasFinished(player, TaskCatagory::Medium),
        .weeklyDayStreak = player.fullDaysThisWeek,
    };
    for (const auto& [category, reward] : call.economy.rules.taskRewards)
        tasks.taskRewards.push_back({category, reward.sc, reward.hc});
    return tasks;
}

void AddTaskEndpoints(Api& api)
{
    api.Get("secure/play/task/list", TasksOf);
    api.Post("secure/play/task/finish", FinishTask);
}

} // namespace backend
