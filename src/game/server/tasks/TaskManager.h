#pragma once

#include "game/server/tasks/DailyTask.h"

namespace protocol {
struct PlayerResponse;
}

namespace game {

enum class TargetArea;
struct RestResponseError;

/// The daily tasks. The server says when a day begins and what has been paid; the client draws the day's tasks, counts
/// the progress and reports each finished one. It outlives session resets.
class TaskManager final : public Tracked {
public:
    using TaskType = game::TaskType;
    using TaskCatagory = protocol::TaskCatagory;
    using TaskRewardCatagory = protocol::TaskRewardCatagory;

    static constexpr std::string_view SINGLE_ROUND_NAME = "SingleRound";

    explicit TaskManager(World&) {}

    /// Follows the profiles of the present session.
    static void Init();
    static void UpdateTaskResponse(const TaskResponse& aTaskResponse);

    /// In category order; empty until the first task state has come.
    static const std::vector<CurrentDailyTask>& GetCurrentTasks() { return Current().mCurrentTasks; }
    static const Nullable<TaskResponse>& GetTaskResponse() { return Current().mTaskResponse; }
    /// Whether the server has that category's task down as finished.
    static bool IsRecorded(const TaskResponse& state, TaskCatagory category);

    /// Does nothing unless one of today's tasks counts it.
    static void AddToTask(TaskType aTask, int aAmount = 1);
    /// For a hit by the local player.
    static void AddToTargetHitTask(SceneObject& aTarget, TargetArea aArea);
    /// At the end of each round.
    static void GameEnd();

private:
    using Report = std::shared_ptr<const TaskCompleteRequest>;

    static TaskManager& Current();

    void OnPlayerProfileUpdated();
    bool MakeSureTasksUpToDate();
    std::vector<CurrentDailyTask> DrawTasks() const;
    void SetUpNewTasks();
    void LoadTaskValuesFromPrefs();
    void TaskCompleted(TaskCatagory aCategory);
    void TaskCompleteSuccess(const PlayerResponse& aResponse, const Report& aReport);
    void TaskCompleteError(const RestResponseError& aError, const Report& aReport);
    void EndReport(const Report& aReport);

    std::vector<CurrentDailyTask> mCurrentTasks;
    Nullable<TaskResponse> mTaskResponse;
    std::vector<Ref<SceneObject>> mHitTargets;
    /// The report that is on its way for each category. It expires with its request, however that ends.
    std::map<TaskCatagory, Report::weak_type> mSendingCompleteToServer;
};

} // namespace game
