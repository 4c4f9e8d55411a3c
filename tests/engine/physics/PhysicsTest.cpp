/*
 * Runs small scenes written as text through the physics system and checks what is touched, found
 * or knocked over. Feeler moves its own object in the fixed update and appends contacts to a
 * string, so one comparison covers both which contacts came and in what order. The contact tests
 * spawn, advance time with Step or RunFor, then read that string through FeelerOf. The cast and
 * overlap tests ask Physics directly and compare with surfaces worked out by hand.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// Drifts, and writes down what it meets.
class Feeler final : public Component, public ContactListener {
public:
    // In units per second; OnFixedUpdate moves the object by setting its position, so no RigidBody
    // is needed.
    Vec3 mVelocity{};

    // Holds one mark and name per contact, run together in order of arrival: + for a trigger
    // entered, - for one left, ! for a collision.
    std::string mMet;
    // Overwritten by each trigger enter, so after several it holds the point of the last.
    Vec3 mLastPoint{};

private:
    void OnFixedUpdate() override { Object().SetPosition(Object().Position() + mVelocity * Time::Delta()); }
    void OnTriggerEnter(const Contact& contact) override
    {
        mMet += "+" + contact.other.Name();
        mLastPoint = contact.point;
    }
    void OnTriggerExit(const Contact& contact) override { mMet += "-" + contact.other.Name(); }
    void OnCollisionEnter(const Contact& contact) override { mMet += "!" + contact.other.Name(); }
};
// Of the three fields only mVelocity is described, which is what lets the scene texts set it as
// velocity.
BOOST_DESCRIBE_STRUCT(Feeler, (Component), (mVelocity))
REGISTER_COMPONENT(Feeler)

class PhysicsScene : public WorldTest {
protected:
    Ref<Feeler> FeelerOf(const char* name) { return world.Find(name)->GetComponent<Feeler>(); }

    Physics& physics = world.Get<Physics>();
};

TEST_F(PhysicsScene, AFastSphereMeetsThinMovingTargetsInOrderEvenInItsFirstStep)
{
    // Shot reaches z 5 after 5 / 500 = 0.01 s, when Near has slid from x -0.5 to -0.5 + 50 * 0.01
    // = 0 and stands in its way. Aside begins at x 0.2, beyond the Shot's radius of 0.1, so it
    // must not appear.
    Spawn(R"(
        children:
          Far: {position: [0, 0, 9], BoxCollider: {size: [1, 1, 0.01]}}
          Near: {position: [-0.5, 0, 5], scale: [-1, 1, 1], BoxCollider: {size: [0.2, 1, 0.01]},
                 Feeler: {velocity: [50, 0, 0]}}
          Aside: {position: [0.7, 0, 7], BoxCollider: {}}
          Shot: {SphereCollider: {radius: 0.1, isTrigger: true}, Feeler: {velocity: [0, 0, 500]}}
    )");
    Step(3);
    EXPECT_EQ(FeelerOf("Shot")->mMet, "+Near+Far-Near-Far");
    EXPECT_EQ(FeelerOf("Near")->mMet, "+Shot-Shot");
    // Far was entered last, and its front face lies at 9 - 0.01 / 2 = 8.995.
    EXPECT_LT(glm::distance(FeelerOf("Shot")->mLastPoint, Vec3(0, 0, 8.995f)), 0.01f);
}

TEST_F(PhysicsScene, AZoneIsEnteredOnceAndIgnoresLeapsAndLayersKeptApart)
{
    // The zone spans x -1 to 1 and Walker's radius is 0.5, so at 4 units a second it enters at x
    // -1.5 and leaves at x 1.5. Ghost sits in the middle throughout, kept out by the layer matrix
    // alone.
    Spawn(R"(
        LayerMatrix: {ignore: {ghost: [Default]}}
        children:
          Zone: {BoxCollider: {size: 2, isTrigger: true}, Feeler: {}}
          Walker: {position: [-2, 0, 0], CapsuleCollider: {}, Feeler: {velocity: [4, 0, 0]}}
          Ghost: {layer: ghost, SphereCollider: {}}
    )");
    RunFor(0.5);
    EXPECT_EQ(FeelerOf("Zone")->mMet, "+Walker");
    RunFor(0.5);
    // Walker is at about x 2 by now, so this leap to -9 passes right over the zone and must not
    // count as a second visit.
    world.Find("Walker")->SetPosition({-9, 0, 0});
    Step(2);
    EXPECT_EQ(FeelerOf("Zone")->mMet, "+Walker-Walker");
}

TEST_F(PhysicsScene, CastsFindTheNearestSurface)
{
    // Mirrored has its centre at 10 - 2 * 1 = 8 and spans x 7 to 9 in spite of its negative scale
    // and size. Ball takes the largest scale without its sign, giving a radius of 4 * 0.5 = 2.
    Spawn(R"(
        children:
          Wall: {position: [0, 0, 900], layer: terrain, BoxCollider: {size: [2000, 2000, 2]}}
          Diamond: {position: [0, 0, 10], rotation: [0, 45, 0], BoxCollider: {size: 2}}
          Mirrored: {position: [10, 0, 10], scale: [-2, 1, 1], BoxCollider: {center: [1, 0, 0], size: [-1, 1, 1]}}
          Ball: {position: [20, 0, 10], scale: [1, -4, 1], SphereCollider: {isTrigger: true}}
          Pill: {position: [30, 0, 10], CapsuleCollider: {height: 4}}
    )");
    const struct {
        Vec3 origin;
        float radius;
        const char* name;
        // Diamond's near corner is at 10 - 1.4142 = 8.5858, and half a unit aside the surface is
        // 0.5 deeper. The second cast starts inside Diamond and goes on to Wall. Casts of radius
        // 0.5 at x 9.3 and 9.6 lie 0.3 and 0.6 from Mirrored's edge, so the first touches it and
        // the second passes.
        Vec3 point;
    } cases[] = {
        {{0.5f, 0, 0}, 0, "Diamond", {0.5f, 0, 9.0858f}}, {{0, 0, 10}, 0, "Wall", {0, 0, 899}},
        {{7.1f, 0, 0}, 0, "Mirrored", {7.1f, 0, 9.5f}},   {{9.3f, 0, 0}, 0.5f, "Mirrored", {9, 0, 9.5f}},
        {{9.6f, 0, 0}, 0.5f, "Wall", {9.6f, 0, 899}},     {{21.2f, 0, 0}, 0, "Ball", {21.2f, 0, 8.4f}},
        {{30, 1.8f, 0}, 0, "Pill", {30, 1.8f, 9.6f}},
    };
    for (const auto& c : cases) {
        const std::optional<CastHit> hit = physics.SphereCast({c.origin}, c.radius, 1000);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider->Name(), c.name);
        EXPECT_LT(glm::distance(hit->point, c.point), 0.01f) << c.name;
    }
    // Diamond begins at 8.5858, just beyond the reach of 8; with the layer mask below, the ray
    // passes it and ends at Wall.
    EXPECT_FALSE(physics.Raycast({}, 8));
    EXPECT_NEAR(physics.Raycast({}, 1000, LayerMask::Of({"terrain"}))->distance, 899, 0.01f);
}

TEST_F(PhysicsScene, NoRayAimedInsideATiltedBoxMissesIt)
{
    const auto box = Spawn("{position: [3, 2, 25], BoxCollider: {}}");
    // The fixed seed repeats the same boxes in each run, so the index printed on failure leads
    // back to the same case.
    Random random(1);
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds leave the box unrotated, which covers faces square to the axes as well as
        // tilted ones.
        box->SetRotation(Euler(random.InsideUnitSphere() * (i % 2 == 0 ? 180.0f : 0.0f)));
        box->SetLocalScale({random.Range(0.2f, 15.0f), random.Range(0.2f, 15.0f), random.Range(0.01f, 1.0f)});
        // The box is one unit wide in its own space, so a point within 0.49 of its centre is
        // strictly inside and the ray has to hit.
        const Vec3 aim = box->TransformPoint(random.InsideUnitSphere() * 0.49f);
        const std::optional<CastHit> hit = physics.SphereCast({Vec3(0), aim}, i % 3 == 0 ? 0.5f : 0, 1000);
        ASSERT_TRUE(hit) << i;
        // Gives the distance past the faces along each axis, in world units and negative inside. A
        // local hit of (0.5, 0.2, 0) at scale (2, 4, 1) gives (0, -1.2, -0.5), whose largest part
        // is 0, so it lies on the surface.
        const Vec3 outside = (glm::abs(box->InverseTransformPoint(hit->point)) - 0.5f) * box->LocalScale();
        ASSERT_NEAR(std::max({outside.x, outside.y, outside.z}), 0, 0.02f) << i;
    }
}

TEST_F(PhysicsScene, OverlapsKeepTheirOrderAndSeeThisFramesMoves)
{
    Spawn(R"(
        children:
          A: {position: [50, 0, 0], BoxCollider: {}}
          B: {SphereCollider: {}}
          Corner: {position: [2, 2, 0], BoxCollider: {}}
          Off: {BoxCollider: {enabled: false}}
    )");
    Step();
    // No step follows, so the query itself must notice the move. A now begins at x 1.9, inside the
    // radius of 2, while Corner's nearest point is 2.12 away although it is within 2 on each axis.
    world.Find("A")->SetPosition({2.4f, 0, 0});
    std::string names;
    for (const Ref<Collider>& collider : physics.OverlapSphere(Vec3(0), 2))
        names += collider->Name();
    EXPECT_EQ(names, "AB");
}

TEST_F(PhysicsScene, ABodyFloatsUntilItIsKnockedThenTumblesToTheFloor)
{
    Spawn(R"(
        children:
          Floor: {position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}
          Can: {position: [0, 3, 0], RigidBody: {mass: 5, useGravity: false}, children: {Tin: {BoxCollider: {}}}}
    )");
    const Ref<Feeler> floor = world.Find("Floor")->AddComponent<Feeler>();
    const Ref<RigidBody> body = world.Find("Can")->GetComponent<RigidBody>();
    RunFor(0.5);
    // Compared exactly, because without gravity or a push the body must not drift at all.
    EXPECT_EQ(body->Object().Position(), Vec3(0, 3, 0));

    body->mUseGravity = true;
    // The push of 1 along z acts 0.4 above the centre. For a unit cube the inertia is mass / 6, so
    // the spin about x is 0.4 * 6 = 2.4 whatever the mass. Gravity gives -9.81 * 0.2 = -1.962 over
    // the next 0.2 s.
    body->AddVelocityChangeAt(kForward, {0, 3.4f, -0.5f});
    RunFor(0.2);
    EXPECT_NEAR(body->mVelocity.z, 1, 1e-3);
    EXPECT_NEAR(body->mVelocity.y, -1.962f, 0.2f);
    EXPECT_NEAR(body->mAngularVelocity.x, 2.4f, 0.1f);
    RunFor(4);
    EXPECT_NEAR(body->Object().Position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(body->mVelocity), 0.05f);
    // The floor is told of the collider's object, Tin, and not of Can, which carries the body.
    // Only the start is compared, since bounces may add more entries.
    EXPECT_TRUE(floor->mMet.starts_with("!Tin")) << floor->mMet;
}

} // namespace
} // namespace engine
