/*
 * Keeps today's tasks, counts the player's progress and reports finished tasks to the server. The
 * server's TaskResponse sets the day: a new one draws tasks from a seed made of the player id and
 * that day, while the same one reloads them from preferences. AddToTask raises progress during
 * play and GameEnd clears unfinished single-round counts; both store what they change.
 * TaskCompleted sends the report, and a weak reference for each category shows whether one is
 * still on its way.
 */
#include "game/server/tasks/TaskManager.h"

#include "engine/core/Strings.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/playfield/targets/TargetTypes.h"
#include "game/server/tasks/SubtractiveRandom.h"
#include "game/ui/popups/ModalManager.h"

#include <charconv>

namespace game {
namespace {

// The order matters: the categories take their numbers from one random sequence, so reordering
// them would change the tasks drawn.
constexpr TaskCatagory kCategories[] = {TaskCatagory::Social, TaskCatagory::Easy, TaskCatagory::Medium};
constexpr std::size_t kSeedDigits = 6;

std::span<const DailyTask> CatalogueOf(TaskCatagory category)
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    if (!assets || !assets->DailyTaskDatabase)
        return {};
    return assets->DailyTaskDatabase->GetTaskListByCategory(category);
}

std::string IdKey(TaskCatagory category)
{
    // The category's name is part of the key, so renaming an enumerator loses the values already
    // stored on devices.
    return PrefManager::pref_lastDailyTaskIdForCategory + NameOf(category);
}

std::string ProgressKey(TaskCatagory category)
{
    return PrefManager::pref_lastDailyTaskValueForCategory + NameOf(category);
}

void StoreProgress(const CurrentDailyTask& task)
{
    PrefManager::SetInt(ProgressKey(task.mCategory), task.mProgressAmount);
}

void StoreTask(const CurrentDailyTask& task)
{
    PrefManager::SetInt(IdKey(task.mCategory), task.Id);
    StoreProgress(task);
}

/// The id's first digits as a hexadecimal number, or 0 when they are not one.
std::uint32_t SeedOf(std::string_view playerId)
{
    const std::string_view digits = playerId.substr(0, kSeedDigits);
    std::uint32_t seed = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), seed, 16).ptr;
    // All six characters must be read: 0000ff12 gives 255, while 12xy34 stops after two digits and
    // gives 0, as does an id that is too short.
    return std::size_t(end - digits.data()) == kSeedDigits ? seed : 0;
}

} // namespace

TaskManager& TaskManager::Current()
{
    return World::Current().Get<TaskManager>();
}

bool TaskManager::IsRecorded(const TaskResponse& state, TaskCatagory category)
{
    // Relies on Social, Easy and Medium having the values 0, 1 and 2; at() throws for anything
    // beyond them.
    return std::array{state.socialFinished, state.easyFinished, state.mediumFinished}.at(std::size_t(category));
}

void TaskManager::Init()
{
    GameManager::Instance()->PlayerProfileUpdated.Add(&Current(), &TaskManager::OnPlayerProfileUpdated);
}

void TaskManager::OnPlayerProfileUpdated()
{
    if (const Nullable<TaskResponse>& tasks = GameManager::Instance()->playerProfile.tasks)
        UpdateTaskResponse(*tasks);
}

void TaskManager::UpdateTaskResponse(const TaskResponse& aTaskResponse)
{
    TaskManager& manager = Current();
    // Stored first, because the day check and the draw both read it.
    manager.mTaskResponse = aTaskResponse;
    if (!manager.MakeSureTasksUpToDate())
        return;

    manager.LoadTaskValuesFromPrefs();
    for (CurrentDailyTask& task : manager.mCurrentTasks) {
        const bool recorded = IsRecorded(aTaskResponse, task.mCategory);
        // A finished task that the server lacks is reported again, unless a report is still under
        // way. The callbacks own that report, so the entry also expires if they are destroyed
        // without being called.
        if (task.IsFinished() && !recorded && manager.mSendingCompleteToServer[task.mCategory].expired())
            manager.TaskCompleted(task.mCategory);
        else if (!task.IsFinished() && recorded)
            task.ForceComplete();
    }
}

/// Draws new tasks, and says false, when the stored ones are of another day.
bool TaskManager::MakeSureTasksUpToDate()
{
    // The day is known by the server's next reset time, not by the device's clock.
    const std::int64_t today = mTaskResponse->nextDailyTime.ticks;
    if (PrefManager::GetLong(PrefManager::pref_lastDailyTaskDate) == today)
        return true;
    SetUpNewTasks();
    // Written after the tasks. If the program stops in between, the next start finds the old day
    // and makes the same draw again.
    PrefManager::SetLong(PrefManager::pref_lastDailyTaskDate, today);
    return false;
}

std::vector<CurrentDailyTask> TaskManager::DrawTasks() const
{
    const std::uint32_t day = std::uint32_t(mTaskResponse->nextDailyTime.ticks);
    // Unsigned addition may wrap without harm, and the same player and day give the same seed on
    // every device. An id starting with 00000a and a day value of 5 give 15.
    SubtractiveRandom random(std::int32_t(SeedOf(AuthManager::currentPlayerAuth().playerId) + day));
    std::vector<CurrentDailyTask> tasks;
    for (const TaskCatagory category : kCategories) {
        const std::span<const DailyTask> list = CatalogueOf(category);
        // For an empty list this yields 0, which the check below rejects. The generator still
        // advances, so the later categories draw the same numbers as usual.
        const std::size_t drawn = random.Next(int(list.size()));
        if (drawn < list.size())
            tasks.push_back({list[drawn], category});
    }
    return tasks;
}

void TaskManager::SetUpNewTasks()
{
    mCurrentTasks = DrawTasks();
    std::ranges::for_each(mCurrentTasks, &StoreTask);
}

void TaskManager::LoadTaskValuesFromPrefs()
{
    // The day's draw stands in wherever the catalogue no longer has the stored task.
    mCurrentTasks = DrawTasks();
    for (CurrentDailyTask& task : mCurrentTasks) {
        const std::span<const DailyTask> list = CatalogueOf(task.mCategory);
        const auto stored = std::ranges::find(list, PrefManager::GetInt(IdKey(task.mCategory)), &DailyTask::Id);
        if (stored != list.end())
            task = {*stored, task.mCategory, PrefManager::GetInt(ProgressKey(task.mCategory))};
        else
            StoreTask(task);
    }
}

void TaskManager::AddToTask(TaskType aTask, int aAmount)
{
    TaskManager& manager = Current();
    // Progress made before the first task state arrives is not counted, as the day is not known
    // yet.
    if (!manager.mTaskResponse)
        return;
    manager.MakeSureTasksUpToDate();
    const auto task = std::ranges::find(manager.mCurrentTasks, aTask, &DailyTask::TaskType);
    if (task == manager.mCurrentTasks.end())
        return;

    // Taken before the addition so that the toast and the report happen once, on crossing the
    // goal. With 10 needed, going from 9 to 12 reports; going on to 13 does not.
    const bool wasFinished = task->IsFinished();
    task->mProgressAmount += aAmount;
    StoreProgress(*task);
    if (!wasFinished && task->IsFinished()) {
        ModalManager::showToast(StringUtils::UIString("TaskFinished"), task->GetLocalizedDescription());
        manager.TaskCompleted(task->mCategory);
    }
}

void TaskManager::AddToTargetHitTask(SceneObject& aTarget, TargetArea aArea)
{
    AddToTask(TaskType::ShootTarget);
    // A target counts as unique once until GameEnd clears the list, while ShootTarget above counts
    // repeated hits too.
    if (auto& hit = Current().mHitTargets; std::ranges::find(hit, &aTarget, &Ref<SceneObject>::Get) == hit.end()) {
        hit.emplace_back(&aTarget);
        AddToTask(TaskType::ShootUniqueTargetSingleRound);
    }
    if (aArea == TargetArea::Head) {
        AddToTask(TaskType::HitBullseye);
        AddToTask(TaskType::HitBullseyeSingleRound);
    }
}

void TaskManager::GameEnd()
{
    for (CurrentDailyTask& task : Current().mCurrentTasks) {
        // The enumerator's name decides whether a count lasts a single round, so renaming a
        // TaskType can change this. Finished tasks keep their progress, which UpdateTaskResponse
        // needs in order to report them again.
        if (!task.IsFinished() && Contains(NameOf(task.TaskType), SINGLE_ROUND_NAME)) {
            task.mProgressAmount = 0;
            StoreProgress(task);
        }
    }
    Current().mHitTargets.clear();
}

void TaskManager::TaskCompleted(TaskCatagory aCategory)
{
    // Both callbacks hold the report and the map refers to it weakly, so it lives as long as the
    // request's callbacks do.
    const Report report = std::make_shared<TaskCompleteRequest>(TaskCompleteRequest{aCategory});
    mSendingCompleteToServer[aCategory] = report;
    RestLibrary{}.TaskComplete({this, [this, report](const auto& answer) { TaskCompleteSuccess(answer, report); }},
                               {this, [this, report](const auto& error) { TaskCompleteError(error, report); }},
                               *report);
}

void TaskManager::TaskCompleteSuccess(const PlayerResponse& aResponse, const Report& aReport)
{
    // Done first, so that if handling the response leads to UpdateTaskResponse, this report no
    // longer counts as under way.
    EndReport(aReport);
    GameManager::Instance()->HandlePlayerResponse(aResponse);
}

/// The next task state that lacks the task has it reported again.
void TaskManager::TaskCompleteError(const RestResponseError&, const Report& aReport)
{
    EndReport(aReport);
}

void TaskManager::EndReport(const Report& aReport)
{
    // A newer report may have taken the category's place, and a late answer to the old one must
    // not clear it. The reset has to be explicit because the running callback still holds the
    // report.
    if (auto& sending = mSendingCompleteToServer[aReport->taskCategory]; sending.lock() == aReport)
        sending.reset();
}

} // namespace game
