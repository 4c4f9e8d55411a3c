/*
 * Checks the shooting gallery's parts one at a time: layered targets, streaks, cycling props,
 * target sets, the timed spawner and the joystick's reticle. Most tests place an object described
 * in YAML, act on it by shots, direct damage or the clock, and compare seat 1's score and
 * statistics or the object's position with worked values. Score, streak and statistics build up
 * within a test, so the order of the shots matters.
 */
#include "engine/ui/Ui.h"
#include "game/match/RangeTest.h"
#include "game/match/arena/RandomTimedSpawner.h"
#include "game/match/hud/InGameUI.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/targets/TargetSection.h"

namespace game {
namespace {

using Gallery = RangeTest;

TEST_F(Gallery, AHeadOfTwoLayersPaysForTheOuterAndKillsWithTheInner)
{
    const Ref<TargetMain> target =
        PutUp(kMiddle, "TotalHitPoints: 500",
              "Head: {position: [0, 0, -1], BoxCollider: {size: [3, 3, 0.2]}, TargetSection: "
              "{Area: Head, Breakable: true, Layers: 2, BreakPts: 20, LayerBonus: 3, KillBonus: 7}}");
    // A shot is worth 10 times its place in the streak, with bonuses added before multiplying. Two
    // shots use up a layer's 20 points: the second breaks the outer one for 10 + 3, doubled, and
    // the fourth breaks the inner one for 10 + 7, times four. The 500 hit points are far from
    // spent, so it is the head that kills.
    for (const int pay : {10, 13 * 2, 10 * 3, 17 * 4}) {
        EXPECT_FALSE(target->WasDestroyed());
        const int before = Seat(1).mScore;
        ShootAt(kMiddle);
        EXPECT_EQ(Seat(1).mScore - before, pay);
    }
    EXPECT_TRUE(target->WasDestroyed());
    EXPECT_EQ(Count(Stat::BullseyesHit), 4);
}

TEST_F(Gallery, StreakMilestonesCountOnceAndAnAreaHitEndsTheStreakAtHalfPay)
{
    const Ref<TargetMain> target = PutUp(kMiddle, "TotalHitPoints: 500");
    // Eleven hits in a row pass the milestones at 5 and 10 but not the one at 25.
    for (int shot = 0; shot < 11; ++shot)
        ShootAt(kMiddle);
    EXPECT_EQ((std::array{Count(Stat::X5Multiplier), Count(Stat::X10Multiplier), Count(Stat::X25Multiplier)}),
              (std::array<std::int64_t, 3>{1, 1, 0}));

    const Ref<TargetSection> body = target->Object().GetComponentInChildren<TargetSection>();
    body->AtkVal = 15;
    Seat(1).SetScore(0);
    body->DamageFromOtherSource(1);
    // Half of 15, rounded down. The score was set to 0 first, so it shows this hit alone.
    EXPECT_EQ(Seat(1).mScore, 7);
    EXPECT_EQ(Seat(1).mBullsEyeSeq, 0);
    EXPECT_EQ(Count(Stat::HighestHotstreak), 11);
}

TEST_F(Gallery, ACyclingPropTakesNoHitsUntilItIsUpAgain)
{
    const Ref<SceneObject> object = Place(kMiddle, "ActiveProps: {ActionType: Cycle, HitPoints: 2, AtkPts: 5, "
                                                   "KillBonus: 50, MagnetChance: 0, ActionSpeed: 1, CyclePause: 2}");
    ActiveProps& prop = *object->GetComponent<ActiveProps>();
    prop.DamageProp(10, 1);
    prop.DamageProp(10, 1);
    // One AtkPts of 5 and one KillBonus of 50 for the two hits together.
    EXPECT_EQ(Seat(1).mScore, 55);

    // Sinking, down, down, rising.
    for (const float depth : {0.5f, 1.0f, 1.0f, 0.5f}) {
        // Sinking takes 1 s, the pause 2 s and rising 1 s. Each pass samples the middle of one of
        // these four seconds and tries a hit there, which must pay nothing.
        RunFor(0.5);
        EXPECT_NEAR(kMiddle.y - object->Position().y, depth, 0.1f);
        prop.DamageProp(10, 1);
        RunFor(0.5);
    }
    RunFor(0.5);
    EXPECT_EQ(Seat(1).mScore, 55);
    prop.DamageProp(10, 1);
    // Back up, the prop pays its 5 for a hit again, without another kill bonus.
    EXPECT_EQ(Seat(1).mScore, 60);
    EXPECT_EQ(Count(Stat::PropsDestroyed), 1);
}

TEST_F(Gallery, ASetCopiesItsSharedPathAndAppliesItsOverrides)
{
    Spawn(R"(
tag: XWayPts
children:
  First: {WayPoints: {}, children: {Start: {position: [1, 4, 12], WaypointNode: {}}}}
  Second: {WayPoints: {}, children: {Start: {position: [2, 4, 12], WaypointNode: {}}}}
)");
    const struct {
        const char* fields;
        // The first usable set in the list gives the path: Second at 2 plus the offset of 3 makes
        // 5. The next case finds Second at 2 again, so the offset moved a copy and not the shared
        // path. An unknown name falls back to First at 1. TargetScale is a percentage, and 1000
        // stops at a scale of 5.
        float x, scale;
        bool shielded;
    } cases[] = {
        {"XWPSets: [Second, First], XWPOffset: [3, 0, 0], ChanceOfShield: 150, TargetScale: 50", 5, 0.5f, true},
        {"XWPSets: [{Name: First, Use: false}, Second], ChanceOfShield: 100, ShieldStartLevel: 0", 2, 1, false},
        {"XWPSets: [Unknown], ChanceOfShield: 0, TargetScale: 1000", 1, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const Ref<TargetSet> set =
            Spawn(fmt::format("{{TargetSet: {{{}}}, WaypointMover: {{}}}}", c.fields))->GetComponent<TargetSet>();
        ASSERT_TRUE(set->CreateTarget());
        const Ref<TargetMain> target = set->ActTrg->GetComponent<TargetMain>();
        target->InitTarget(false);
        Step();
        EXPECT_FLOAT_EQ(target->Object().Position().x, c.x);
        EXPECT_FLOAT_EQ(target->Object().LocalScale().y, c.scale);
        EXPECT_EQ(target->IsShielded(), c.shielded);
    }
}

TEST_F(Gallery, ATimedSpawnerKeepsToItsListAndPutsWhatItMakesOnAPath)
{
    assets.Add("balloon", "PropMover: {ActObj: .}");
    const Ref<SceneObject> object = Spawn(R"(
RandomTimedSpawner: {randomTimesToSpawnMinMax: [[10, 12], [3, 3], [30, 30]], randomObjectsToSpawn: [/balloon]}
children: {Path: {WayPoints: {}, children: {Start: {position: [1, 2, 3]}}}}
)");
    RandomTimedSpawner& spawner = *object->GetComponent<RandomTimedSpawner>();
    spawner.Init();
    // Times count from the start of a 45 s round, while the clock runs down. At 9 s nothing
    // appears, although the second entry was due at 3 s, because it waits behind the first. Each
    // update makes at most one object, so the second comes with the repeated 12. After the third
    // the list is used up.
    for (const auto& [second, spawned] : {std::pair{9, 0}, {12, 1}, {12, 2}, {29, 2}, {30, 3}, {44, 3}}) {
        Match().timeLeftCounter.Set(std::uint8_t(45 - second));
        spawner.ControlledUpdate();
        // The Path child was there from the start and is left out of the count.
        EXPECT_EQ(object->ChildCount() - 1, spawned) << "at " << second << " s";
    }
    EXPECT_EQ(object->Child(1).Position(), Vec3(1, 2, 3));
}

TEST_F(Gallery, TheJoystickMovesTheReticleToTheEdgeAndShotsGoWhereItPoints)
{
    InGameUI& hud = *Match().mInGameUI;
    Match().AltInput = true;
    hud.SetInputSystem(true);
    const Ref<TargetMain> target = PutUp(kMiddle, "");
    hud.SetReticlePos(Vec3(PixelOf(kMiddle), 0));
    ShootAt(kSky);
    // The tap was on the sky, yet the target lost hit points, because the shot went to the
    // reticle.
    EXPECT_EQ(target->HitPoints(), 65);

    // Fully to the right, and upwards by less than the dead zone.
    const Rect pad = world.Find("Joystick")->GetComponent<RectTransform>()->ScreenRect();
    Hold(pad.Center() + pad.size * Vec2(0.45f, 0.1f), 3);
    // The reticle stops 50 pixels short of the screen's right edge.
    EXPECT_NEAR(hud.GetReticleWorldPos().x, Display::Get().Size().x - 50, 0.1f);
    EXPECT_NEAR(hud.GetReticleWorldPos().y, PixelOf(kMiddle).y, 0.1f);
    // Holding the joystick fires nothing; the one projectile is the shot above.
    EXPECT_EQ(Count(Stat::ProjectilesFired), 1);
}

} // namespace
} // namespace game
