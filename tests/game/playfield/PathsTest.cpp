/*
 * Drives a cart along a three-node path in simulated time and compares its position with values
 * worked out by hand. Start builds the track from scene text and refreshes the cart and mover
 * handles, after which a test alternates RunFor with a look at the cart.
 */
#include "game/playfield/paths/PropMover.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class Paths : public WorldTest {
protected:
    /// Puts a cart on a path with nodes at x = 0, 1 and 2. `middle` are the fields of the second node.
    void Start(std::string_view fields, std::string_view middle = "")
    {
        const Ref<SceneObject> track = Spawn(fmt::format(R"(
PropMover: {{WayPts: Path, ActObj: Cart, distThreshold: 0.001, {}}}
children:
  Cart: {{}}
  Path:
    WayPoints: {{}}
    children:
      A: {{WaypointNode: {{}}}}
      B: {{position: [1, 0, 0], WaypointNode: {{{}}}}}
      C: {{position: [2, 0, 0], WaypointNode: {{}}}}
)",
                                                         fields, middle));
        cart = track->FindChild("Cart");
        mover = track->GetComponent<PropMover>();
    }

    Ref<SceneObject> cart;
    Ref<PropMover> mover;
};

TEST_F(Paths, ACartIsWhereItsLoopPausesAndSpeedsPutIt)
{
    // Samples fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, away from the arrivals at whole seconds. In
    // the row with "Delay: 2" the cart waits 1 s, reaches x = 1 at 2 s and leaves at 4 s: the
    // node's own delay replaces DelayAtWaypoint and is not added to it.
    const struct {
        const char* mover;
        const char* middle;
        std::array<float, 5> xEachSecondFromAHalf;
    } cases[] = {
        {"mveSpd: 1, Loop: None", "", {0.5f, 1.5f, 2, 2, 2}},
        {"mveSpd: 1, Loop: Loop", "", {0.5f, 1.5f, 0.5f, 1.5f, 0.5f}},
        {"mveSpd: 1, Loop: Cycle", "", {0.5f, 1.5f, 1.5f, 0.5f, 0.5f}},
        {"mveSpd: 1, Loop: Loop, Dir: Back", "", {1.5f, 0.5f, 1.5f, 0.5f, 1.5f}},
        {"mveSpd: 1, Loop: None, DelayAtWaypoint: 1", "Delay: 2", {0, 0.5f, 1, 1, 1.5f}},
        {"mveSpd: 1, delayAfterLoop: 2", "", {0.5f, 1.5f, 0, 0, 0.5f}},
        {"mveSpd: 1", "SetSpd: 0", {0.5f, 1, 1, 1, 1}},
        // Each lap starts at the first speed again.
        {"mveSpd: 1", "SetSpd: 0.5", {0.5f, 1.25f, 1.75f, 0.5f, 1.25f}},
    };
    for (const auto& c : cases) {
        Start(c.mover, c.middle);
        for (const float x : c.xEachSecondFromAHalf) {
            RunFor(0.5);
            EXPECT_NEAR(cart->Position().x, x, 0.12f) << c.mover << " / " << c.middle;
            RunFor(0.5);
        }
    }
}

TEST_F(Paths, ASlowedMoverAlsoWaitsLonger)
{
    Start("mveSpd: 1, DelayAtWaypoint: 1");
    // The multiplier stretches the pause too: 1 s becomes 2 s, and the last second at speed 0.5
    // gives 0.5. An unstretched pause would leave 2 s of travel and give 1.
    mover->SetSpeedMultiplier(0.5f);
    RunFor(3);
    EXPECT_NEAR(cart->Position().x, 0.5f, 0.05f);
}

TEST_F(Paths, ACurvedLegBulgesTowardsItsOffsetAndTakesThreeSecondsAtSpeedOne)
{
    // The long delay holds the cart on the second node, so the last check can ask for the exact
    // position.
    Start("mveSpd: 1, AutoBezierCurves: true, CurveOffsets: [0, 4, 0]", "Delay: 9");
    RunFor(1.5);
    EXPECT_NEAR(cart->Position().y, 2, 0.01f);
    RunFor(1.6);
    EXPECT_EQ(cart->Position(), Vec3(1, 0, 0));
}

} // namespace
} // namespace game
