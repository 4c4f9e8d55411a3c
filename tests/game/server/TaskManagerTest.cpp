/*
 * Follows the three daily tasks, one social, one easy and one medium, from the draw through the
 * counting to the report to the server. The draw follows from the player and nextDailyTime, ids
 * and progress are kept in preferences, and UpdateTaskResponse combines these with what the server
 * says is finished. It has to run before AddToTask, since without current tasks there is nothing
 * to count for. The fixture's helpers read the state in the order social, easy, medium.
 */
#include "game/server/tasks/TaskManager.h"

#include "game/app/PrefManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/server/SessionTest.h"
#include "game/server/tasks/SubtractiveRandom.h"

namespace game {
namespace {

constexpr const char* kFinish = "secure/play/task/finish";

class TaskManagerTest : public SessionTest {
protected:
    /// Nine tasks a category, which differ only in their ids.
    TaskManagerTest()
    {
        DailyTaskDatabaseSO catalogue;
        for (int id = 0; id < 9; ++id) {
            // The second value is the goal, so the tasks are done at 2, 5 and 3. The ids run from
            // 0 to 8, and any other id is unknown to the catalogue.
            catalogue.SocialTasks.push_back({TaskType::CustomizeBanner, 2, id});
            catalogue.EasyTasks.push_back({TaskType::ShootTarget, 5, id});
            catalogue.MediumTasks.push_back({TaskType::ShootUniqueTargetSingleRound, 3, id});
        }
        world.CreateObject("Assets")->AddComponent<BF_AssetServer>()->DailyTaskDatabase =
            std::make_shared<DailyTaskDatabaseSO>(catalogue);
        SignIn();
    }

    static std::vector<int> Each(int CurrentDailyTask::*field)
    {
        std::vector<int> values;
        for (const CurrentDailyTask& task : TaskManager::GetCurrentTasks())
            values.push_back(task.*field);
        return values;
    }
    static std::vector<int> Ids() { return Each(&CurrentDailyTask::Id); }
    static std::vector<int> Progress() { return Each(&CurrentDailyTask::mProgressAmount); }

    // Its nextDailyTime goes into the draw, so changing it changes the ids that the tests below
    // expect.
    TaskResponse today{UnixTime::FromSeconds(1714608000)};
};

TEST(SubtractiveRandom, GivesTheKnownNumbersEvenWhereItsArithmeticWraps)
{
    // The third number of each case is the hundredth draw, which shows that the state stays right
    // over many steps. The smallest int32 has no positive counterpart, and is expected to give the
    // same numbers as seed 0.
    const std::pair<std::int32_t, std::array<int, 3>> cases[] = {
        {0, {726243, 817325, 68518}},
        {-42, {668106, 140907, 332834}},
        {2'000'000'000, {104509, 997444, 609734}},
        {std::numeric_limits<std::int32_t>::min(), {726243, 817325, 68518}},
    };
    for (const auto& [seed, expected] : cases) {
        SubtractiveRandom random(seed);
        std::array<int, 100> drawn;
        std::ranges::generate(drawn, [&] { return random.Next(1'000'000); });
        EXPECT_EQ((std::array{drawn[0], drawn[1], drawn[99]}), expected) << seed;
    }
}

TEST_F(TaskManagerTest, TheDrawFollowsFromThePlayerAndTheDay)
{
    // A character that is not a hexadecimal digit among the first six, like the z here, leads to
    // the same draw as an empty id. Capital digits are understood.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {kPlayerId, {2, 5, 4}},
        {"FFFFFF000000000000000000", {2, 6, 6}},
        {"a1b2cz000000000000000000", {0, 8, 4}},
        {"", {0, 8, 4}},
    };
    for (const auto& [playerId, ids] : cases) {
        SignIn(playerId);
        TaskManager::UpdateTaskResponse(today);
        EXPECT_EQ(Ids(), ids) << playerId;
    }
}

TEST_F(TaskManagerTest, ProgressLastsForTheDayAndAnUnknownTaskIsReplacedAlone)
{
    // Counts for nothing, as no tasks are drawn yet: the easy task later stands at 4, not 5.
    TaskManager::AddToTask(TaskType::ShootTarget);
    TaskManager::UpdateTaskResponse(today);
    TaskManager::AddToTask(TaskType::ShootTarget, 4);
    TaskManager::AddToTask(TaskType::CustomizeBanner);
    // None of the three tasks has this type, so the call changes nothing.
    TaskManager::AddToTask(TaskType::WinMatch);
    // A stored id that the catalogue knows wins over the draw, so the medium task becomes 8
    // instead of 4.
    PrefManager::SetInt("LastDailyTaskIdForCategoryMedium", 8);
    TaskManager::UpdateTaskResponse(today);
    EXPECT_EQ(Ids(), (std::vector{2, 5, 8}));
    EXPECT_EQ(Progress(), (std::vector{1, 4, 0}));

    // The catalogue has no id 99, so the easy task is drawn again, gets 5 as before and loses its
    // progress of 4. The other two keep theirs.
    PrefManager::SetInt("LastDailyTaskIdForCategoryEasy", 99);
    TaskManager::UpdateTaskResponse(today);
    EXPECT_EQ(Ids(), (std::vector{2, 5, 8}));
    EXPECT_EQ(Progress(), (std::vector{1, 0, 0}));

    TaskManager::UpdateTaskResponse({today.nextDailyTime.AddDays(1)});
    EXPECT_EQ(Progress(), (std::vector{0, 0, 0}));
}

TEST_F(TaskManagerTest, AFinishedTaskIsReportedOnceAtATimeUntilTheServerHasIt)
{
    TaskManager::UpdateTaskResponse(today);
    // Reaches the goal of 5. The three calls that follow find the report still unanswered and add
    // no second one.
    TaskManager::AddToTask(TaskType::ShootTarget, 5);
    TaskManager::AddToTask(TaskType::ShootTarget);
    TaskManager::UpdateTaskResponse(today);
    TaskManager::UpdateTaskResponse(today);
    EXPECT_EQ(Exchange().size(), 1u);

    TaskResponse paid = today;
    paid.easyFinished = true;
    // The first report got a 404, as nothing was served for this path. The next update therefore
    // sends it again, and this time the answer sets sc and easyFinished.
    Serve(kFinish, PlayerResponse{.sc = 75, .serverTime = Time::Utc(), .tasks = paid});
    TaskManager::UpdateTaskResponse(today);
    EXPECT_EQ(Exchange().size(), 1u);
    EXPECT_EQ(session->playerProfile.sc, 75);
    EXPECT_TRUE(TaskManager::GetTaskResponse()->easyFinished);
}

TEST_F(TaskManagerTest, ATaskFinishedElsewhereShowsAsFinishedWithoutBeingStored)
{
    TaskManager::UpdateTaskResponse(today);
    today.easyFinished = true;
    TaskManager::UpdateTaskResponse(today);
    EXPECT_EQ(Progress(), (std::vector{0, 5, 0}));
    // A missing key would give the default of -1, so 0 proves that the stored value exists and was
    // not raised to the 5 on display.
    EXPECT_EQ(PrefManager::GetInt("LastDailyTaskValueForCategoryEasy", -1), 0);
    EXPECT_TRUE(Exchange().empty());
}

TEST_F(TaskManagerTest, ASingleRoundTaskCountsEachTargetOnceAndStartsOverWhenUnfinished)
{
    TaskManager::UpdateTaskResponse(today);
    const Ref<SceneObject> duck = world.CreateObject("Duck");
    TaskManager::AddToTargetHitTask(*duck, TargetArea{});
    // The same duck counts again for the plain target task but not for the one that wants
    // different targets, which gives 2 and 1.
    TaskManager::AddToTargetHitTask(*duck, TargetArea{});
    EXPECT_EQ(Progress(), (std::vector{0, 2, 1}));
    TaskManager::GameEnd();
    EXPECT_EQ(Progress(), (std::vector{0, 2, 0}));

    // After GameEnd the duck counts as new, so 1 and the following 2 reach the goal of 3. The
    // second GameEnd leaves the finished task alone.
    TaskManager::AddToTargetHitTask(*duck, TargetArea{});
    TaskManager::AddToTask(TaskType::ShootUniqueTargetSingleRound, 2);
    TaskManager::GameEnd();
    EXPECT_EQ(Progress(), (std::vector{0, 3, 3}));
}

TEST_F(TaskManagerTest, ANewBannerCountsOnlyForTheSamePlayer)
{
    // The first profile only sets the banner to compare with. The change from 1 to 2 counts once,
    // and the repeated 2 is no change.
    session->UpdatePlayerProfile({.banner = 1, .tasks = today});
    EXPECT_EQ(Progress().at(0), 0);
    session->UpdatePlayerProfile({.banner = 2, .tasks = today});
    session->UpdatePlayerProfile({.banner = 2, .tasks = today});
    EXPECT_EQ(Progress().at(0), 1);
}

} // namespace
} // namespace game
