/*
 * Plays small prototype games through the world: some tests load a packed scene and tap on it,
 * others spawn one component from text. Input is posted as events and handled in the following
 * step, and time moves on with RunFor. Scores, timers and target sets are read back from the game
 * objects and from shared instances such as ScoreBoard.
 */
#include "engine/device/Input.h"
#include "engine/media/AudioSystem.h"
#include "engine/render/Camera.h"
#include "game/playfield/prototypes/GameEventSO.h"
#include "game/playfield/prototypes/GameTimer.h"
#include "game/playfield/prototypes/KeOGameplayMech.h"
#include "game/playfield/prototypes/ScoreBoard.h"
#include "game/playfield/prototypes/TaskTimer.h"
#include "support/PackedContentTest.h"

namespace game {
namespace {

class Prototypes : public PackedContentTest {
protected:
    Ref<KeOGameplayMech> OpenKnockDown()
    {
        world.LoadScene("prototypes/KnockDown");
        // The scene counts as open once a target exists; the tests rely on one being there to tap
        // or count.
        RunUntil([this] { return world.FindComponent<Target>(); });
        return world.FindComponent<KeOGameplayMech>();
    }

    void Send(InputEvent event)
    {
        Input::Get().Post(std::move(event));
        // Gives the event a frame of its own, so that a press and its release are not handled
        // together.
        Step();
    }

    void TapAt(const Vec3& point)
    {
        const Vec2 pixel(Camera::Main()->WorldToScreen(point));
        Send({.kind = InputEvent::Kind::PointerDown, .position = pixel, .text = {}});
        Send({.kind = InputEvent::Kind::PointerUp, .position = pixel, .text = {}});
    }

    /// Beside each bullseye, and then waits until the fallen are gone.
    void ClearRound(const KeOGameplayMech& game)
    {
        // Walks over a copy, because a hit target may leave the set while the loop is still
        // running.
        for (const Ref<Target>& target : std::vector(game.runtimeSet->Items))
            TapAt(target->Object().Position() + Vec3(0.08f, 0, 0));
        RunFor(1.1);
    }
};

TEST_F(Prototypes, APerfectRoundAddsATargetAndOneWithAMissDoesNot)
{
    const Ref<KeOGameplayMech> game = OpenKnockDown();
    ClearRound(*game);
    ClearRound(*game);
    EXPECT_EQ(game->runtimeSet->Items.size(), 3u);
    // One target in the first round and two in the second make three, each paying 60 without a
    // bullseye: 180 in all.
    EXPECT_EQ(ScoreBoard::Instance().Score(), 3 * (50 + 10));

    TapAt({2, 1, 0});
    ClearRound(*game);
    EXPECT_EQ(game->runtimeSet->Items.size(), 3u);
}

TEST_F(Prototypes, TheSeventhTargetGoesBackToTheFirstStand)
{
    const Ref<KeOGameplayMech> game = OpenKnockDown();
    game->targetNumCount = 8;
    game->LoadNewTargets();
    Step();
    std::vector<int> counts;
    for (const Ref<SceneObject>& stand : game->standsTransform)
        counts.push_back(stand->ChildCount());
    // Targets go to the stands in turn, so with six stands the seventh and eighth land on the
    // first two. The counts add up to 8, so the target from the opening round is not there in
    // addition.
    EXPECT_EQ(counts, (std::vector{2, 2, 1, 1, 1, 1}));
}

TEST_F(Prototypes, TheTimerEndsTheFirstGameAndTheSecondHasBonusTime)
{
    const Ref<KeOGameplayMech> game = OpenKnockDown();
    RunFor(19.5);
    EXPECT_EQ(game->gameRound, 1);
    RunFor(1);
    EXPECT_EQ(game->gameRound, 2);
    // The first game ends about 20 s in and half a second of the second has passed, so 24.5 left
    // means a start at 25. The set is back to one target.
    EXPECT_NEAR(GameTimer::Instance().CurrentTime(), 24.5, 0.1);
    EXPECT_EQ(game->runtimeSet->Items.size(), 1u);
}

TEST_F(Prototypes, ABullseyePaysExtraOnlyAsTheFirstHitAndAFallenTargetPaysNoMore)
{
    // A plain target falls at the third hit and pays 10. A bullseye as the first hit fells it at
    // once for 10 + 25 = 35; after a plain hit it still fells the target, but pays just the 10.
    const struct {
        std::vector<bool> bullseyes;
        float score;
    } cases[] = {
        {{false, false}, 0}, {{false, false, false}, 10}, {{true}, 35}, {{false, true}, 10}, {{true, true}, 35}};
    for (const auto& c : cases) {
        // The score board is shared by all cases, so the points of the previous one must go first.
        ScoreBoard::Instance().SetScore(0);
        const Ref<SceneObject> target = Spawn("Target: {targetScore: 10, bullsEyeScore: 25, isDamagable: true}");
        for (const bool bullseye : c.bullseyes)
            target->GetComponent<Target>()->Hit(bullseye);
        EXPECT_EQ(ScoreBoard::Instance().Score(), c.score);
    }
}

TEST_F(Prototypes, TheStandUpGameRefillsItsStands)
{
    Spawn("KS_Gameplay: {numOfTargetsToLoad: 2, targetGOs: [/prototypes/knock_down_target], standsTransform: [.], "
          "runtimeSet: prototypes/standing_targets}");
    Step();
    for (const Ref<Target>& target : world.FindComponents<Target>())
        target->Kill();
    Step();
    EXPECT_EQ(world.FindComponents<Target>().size(), 4u);
}

TEST_F(Prototypes, AnEventAssetReachesItsEnabledListenersLastFirst)
{
    assets.Add("bell", "type: GameEventSO");
    std::vector<int> heard;
    std::vector<Ref<GameEventListener>> listeners;
    for (int i = 0; i < 3; ++i) {
        listeners.push_back(Spawn("GameEventListener: {EventSO: bell}")->GetComponent<GameEventListener>());
        // The index is captured by value because the loop variable is gone by the time the event
        // fires; the list is captured by reference to collect the calls.
        listeners.back()->Response.Add(Unowned([&heard, i] { heard.push_back(i); }));
    }
    listeners[1]->SetEnabled(false);
    TaskTimer::Schedule(*listeners[0], 1, TaskTimer::Task(Unowned([&] { listeners[0]->EventSO->Fire(); })));
    RunFor(0.9);
    EXPECT_TRUE(heard.empty());
    RunFor(0.2);
    EXPECT_EQ(heard, (std::vector{2, 0}));
}

TEST_F(Prototypes, TheLaserChoiceWrapsAndAReleasedLaserGoes)
{
    for (const char* colour : {"red", "green", "blue"})
        assets.Add(colour, "LineRenderer: {points: [[0, 0, 0], [0, 0, 9]]}");
    const Ref<SceneObject> demo =
        Spawn("Laser_Controller: {FirePoint: ., MaxLength: 9, LaserTemplates: [/red, /green, /blue]}");
    RunFor(0.5);
    // The second press comes too soon to count.
    for (const Key key : {Key::A, Key::Left})
        Send({.kind = InputEvent::Kind::Key, .key = key, .text = {}});
    Send({.kind = InputEvent::Kind::PointerDown, .text = {}});
    // One step back from the first template wraps round to the last, blue. Had the second press
    // counted too, the choice would be green.
    EXPECT_TRUE(demo->FindChild("blue"));
    Send({.kind = InputEvent::Kind::PointerUp, .text = {}});
    RunFor(1.1);
    EXPECT_EQ(demo->ChildCount(), 0);
}

TEST_F(Prototypes, TheTitleScenePlaysItsTheme)
{
    Spawn("{tag: Music, AudioSource: {}, SceneManagerStart: {introTheme: music_menu}}");
    Step();
    // Checks that a sound was requested, not which one.
    EXPECT_FALSE(AudioSystem::Get().Requests().empty());
}

} // namespace
} // namespace game
