/*
 * Looks up, describes and checks the catalogue of daily tasks. Validate throws DataError on the
 * first bad entry, which lets TaskManager rely on unique ids and on new tasks starting unfinished.
 */
#include "game/server/tasks/DailyTask.h"

#include "game/app/StringUtils.h"

namespace game {

REGISTER_ASSET(DailyTaskDatabaseSO)

std::string DailyTask::GetLocalizedDescription() const
{
    return StringUtils::UIString(fmt::format("Task{}", int(TaskType)), AmountNeeded);
}

std::span<const DailyTask> DailyTaskDatabaseSO::GetTaskListByCategory(TaskCatagory aCategory) const
{
    switch (aCategory) {
    case TaskCatagory::Social:
        return SocialTasks;
    case TaskCatagory::Easy:
        return EasyTasks;
    case TaskCatagory::Medium:
        return MediumTasks;
    default:
        return {};
    }
}

void DailyTaskDatabaseSO::Validate() const
{
    for (const auto* list : {&SocialTasks, &EasyTasks, &MediumTasks}) {
        if (list->empty())
            throw DataError("every category needs a task");
        for (const DailyTask& task : *list) {
            // The task finds itself once, so a count of 2 is the first sign of a duplicate.
            // TaskManager searches by id and would take the first match.
            if (std::ranges::count(*list, task.Id, &DailyTask::Id) > 1)
                throw DataError(fmt::format("two tasks of one category have the id {}", task.Id));
            if (task.AmountNeeded < 1)
                throw DataError(fmt::format("the task with the id {} asks for nothing", task.Id));
        }
    }
}

} // namespace game
