/*
 * Lets a script choose the daily tasks and complete them: one command swaps the catalogue and
 * waits for it, the other credits a task of today.
 */
#include "game/content/BF_AssetServer.h"
#include "game/server/tasks/TaskManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

constexpr double kPatienceSeconds = 60;

Value UseTasks(Driver& driver, Arguments& arguments)
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    // Cleared first, so that a catalogue found by the wait below can only be the new one; the old
    // one would end the wait at once. After 60 seconds without it the command throws.
    server->DailyTaskDatabase = nullptr;
    const auto install = [server](Asset<DailyTaskDatabaseSO> tasks) { server->DailyTaskDatabase = std::move(tasks); };
    server->LoadAsync<DailyTaskDatabaseSO>(arguments.Word(), Unowned(install));
    if (!driver.RunUntil([server] { return server->DailyTaskDatabase != nullptr; }, kPatienceSeconds))
        throw std::runtime_error("the catalogue did not load");
    return {};
}

Value FinishTask(Driver&, Arguments& arguments)
{
    const std::string category = arguments.Word();
    for (const CurrentDailyTask& task : TaskManager::GetCurrentTasks()) {
        if (NameOf(task.mCategory) == category) {
            // The full amount is added, whatever has been done already, and only to the first task
            // of the category.
            TaskManager::AddToTask(task.TaskType, task.AmountNeeded);
            return {};
        }
    }
    throw std::runtime_error("there is no such task");
}

const tools::CommandSet kCommands{
    {"use-tasks", "KEY: before signing in, replaces the catalogue of daily tasks", &UseTasks},
    {"finish-task", "Social|Easy|Medium: does all that today's task asks for", &FinishTask},
};

} // namespace
} // namespace game
