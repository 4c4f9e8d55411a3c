/*
 * Dresses the plush toy that menus show and checks what hangs under it, which parts are visible,
 * how it holds its blaster and how its face is lit. Cosmetics load over frames, so a test asks for
 * them, runs some time and only then looks at the scene. The last two tests use small hand-written
 * scenes for the helpers that make loose cosmetics and extra animators follow a rig.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/content/PrecachedTest.h"
#include "game/playfield/avatar/AnimatorSynced.h"
#include "game/playfield/avatar/PlayerController.h"

namespace game {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;

// These are the positions DressPlayer takes. The robot is the skin that blocks outfit and blaster,
// and the bare outfit adds no piece.
constexpr std::uint8_t kBear = 0, kBunny = 1, kPanda = 5, kRobot = 7;
constexpr std::uint8_t kBare = 0, kBowTie = 1, kFortuneTeller = 5, kRingmaster = 7;

class Avatar : public PrecachedTest {
protected:
    // The member initialiser below has already spawned the plush when this body runs.
    Avatar() { plush->Init(1); }

    void Dress(std::uint8_t skin, std::uint8_t outfit)
    {
        plush->DressPlayer(skin, outfit, 0, 0);
        // Nothing can be checked right after DressPlayer; the half second gives the loads time to
        // finish.
        RunFor(0.5);
    }
    /// Of what hangs under the plush, in alphabetical order.
    std::vector<std::string> Pieces() const
    {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : plush->Object().Children())
            names.push_back(child->Name());
        // Sorting keeps the order in which loads finish from deciding whether a comparison holds.
        std::ranges::sort(names);
        return names;
    }
    // A part that is present but switched off counts as not shown, which is how clothing hides the
    // body beneath it.
    bool Shows(std::string_view part) const { return bool(plush->Object().FindDescendant(part, Search::ActiveOnly)); }

    Ref<PlayerController> plush = Spawn("extends: avatar/menu_plush")->GetComponent<PlayerController>();
};

using Names = std::vector<std::string>;

TEST_F(Avatar, SwitchingFasterThanTheLoadsLeavesTheLastSkinAndOneOutfit)
{
    Dress(kBear, kBowTie);
    // No frame runs between these four changes, so their loads overlap. The bunny is asked for
    // twice and must still hang there once, with nothing left of the bear, the panda or the robot.
    for (const std::uint8_t skin : {kPanda, kBunny, kRobot, kBunny})
        plush->DressPlayer(skin, kFortuneTeller, 0, 0);
    RunFor(0.5);

    EXPECT_EQ(Pieces(), (Names{"base_rig", "candyfloss_bunny", "fortune_teller"}));
    // The outfit covers the body and the ears, but the head stays visible.
    EXPECT_FALSE(Shows("Body"));
    EXPECT_FALSE(Shows("Ears"));
    EXPECT_TRUE(Shows("Head"));
    EXPECT_EQ(plush->Object().FindChild("base_rig")->LocalPosition(), Vec3(0));
}

TEST_F(Avatar, UnknownBitPositionsShowTheFirstEntries)
{
    plush->DressPlayer(200, 201, 202, 203);
    plush->EquipMenuBlaster(202);
    plush->EquipMenuPortal(203);
    RunFor(0.5);

    // Entry 0 of the outfits is the bare one, so only the rig and the first skin are listed.
    EXPECT_EQ(Pieces(), (Names{"base_rig", "honey_bear"}));
    EXPECT_TRUE(Shows("cork_gun"));
    EXPECT_TRUE(Shows("sawdust_ring"));
}

TEST_F(Avatar, ABlockingSkinTakesOffTheOutfitAndTheBlasterUntilItGoes)
{
    // The second bear shows that the robot's block is lifted again. The blaster is asked for in
    // each round, so with the robot the request itself has to be held back.
    for (const std::uint8_t skin : {kBear, kRobot, kBear}) {
        plush->DressPlayer(skin, kBowTie, 0, 0);
        plush->EquipMenuBlaster(0);
        RunFor(0.5);
        EXPECT_EQ(Shows("bow_tie"), skin == kBear);
        EXPECT_EQ(Shows("cork_gun"), skin == kBear);
    }
}

TEST_F(Avatar, TheMenusHoldTheCorkGunLikeAPistolSideOnWithItsGripBelowThePaw)
{
    // It was held out level with the chest, its grip inside the paw, so that only a tube showed.
    constexpr float kMostSkew = 0.42f; // sin 25 degrees
    constexpr float kGripBelowThePaw = 0.15f;
    constexpr float kBelowTheShoulder = 0.28f;
    constexpr double kStandLoopSeconds = 6;
    constexpr int kMoments = 6;
    Dress(kBear, kBare);
    plush->EquipMenuBlaster(0);
    RunFor(0.5);
    // The bone is looked up under the gun, so one of the same name elsewhere on the plush cannot
    // be taken for it.
    const Ref<SceneObject> gun = plush->Object().FindDescendant("cork_gun")->FindDescendant("skel_gun");
    const Ref<SceneObject> arm = plush->Object().FindDescendant("ArmRight", Search::ActiveOnly);
    const Ref<SceneObject> shoulder = plush->Object().FindDescendant("skel_arm_R");
    // Finds the lowest point in the world by moving each vertex of the built mesh with the part's
    // transform. The part's own position would not do, since it says nothing of how far the shape
    // reaches down.
    const auto lowest = [](const SceneObject& part) {
        float low = std::numeric_limits<float>::max();
        for (const Geometry& geometry : part.GetComponent<MeshRenderer>()->mMesh->Built()) {
            for (const MeshVertex& vertex : geometry.vertices)
                low = std::min(low, part.TransformPoint(vertex.position).y);
        }
        return low;
    };
    for (int moment = 0; moment < kMoments; ++moment) {
        // Six samples, one second apart, spread over the six-second loop, so that the pose holds
        // throughout the idle movement and not just at its start.
        RunFor(kStandLoopSeconds / kMoments);
        // The fourth component 0 turns the direction without moving it, and normalizing removes
        // any scale, so the dot product below is a plain cosine.
        const Vec3 toTheViewer = Normalized(Vec3(plush->mPlayerRotObj->WorldMatrix() * Vec4(kForward, 0)));
        const Vec3 barrel = Normalized(Vec3(gun->WorldMatrix() * Vec4(kForward, 0)));
        // For unit vectors a result under 0.42 means the barrel is within about 25 degrees of
        // side-on. The absolute value accepts either side.
        EXPECT_LT(std::abs(glm::dot(barrel, toTheViewer)), kMostSkew) << "turned to the viewer at " << moment;
        EXPECT_LT(std::abs(barrel.y), kMostSkew) << "tilted at " << moment;
        EXPECT_LT(gun->Position().y, shoulder->Position().y - kBelowTheShoulder)
            << "held up at the shoulder at " << moment;
        EXPECT_LT(lowest(*gun), lowest(*arm) - kGripBelowThePaw) << "the grip is hidden in the paw at " << moment;
    }
}

TEST_F(Avatar, SleevesShowTheWearersCloth)
{
    Dress(kBunny, kRingmaster);
    // This arm belongs to the outfit, not to the skin, yet its material has to come from the bunny
    // that wears it.
    const Ref<SceneObject> sleeve = plush->GetInstantiatedType(CosmeticType::Outfit)->FindChild("skel_arm_L");
    EXPECT_EQ(sleeve->GetComponent<MeshRenderer>()->UsedMaterial().AssetName(), "candyfloss_bunny_cloth");
}

TEST_F(Avatar, EachFaceIsLitFromItsOwnSideAndShadedByItsFringe)
{
    Spawn("{rotation: [40, 90, 0], Light: {kind: Sun}}");
    const Ref<PlayerController> turned =
        Spawn("{rotation: [0, -90, 0], extends: avatar/menu_plush}")->GetComponent<PlayerController>();
    turned->Init(2);
    turned->DressPlayer(kBunny, kBare, 0, 0);
    Dress(kBunny, kBare);
    const auto part = [](const PlayerController& toy, const char* name) {
        return toy.Object().FindDescendant(name)->GetComponent<MeshRenderer>();
    };
    const Material& face = part(*plush, "Head")->UsedMaterial();
    const Material& turnedFace = part(*turned, "Head")->UsedMaterial();

    EXPECT_EQ(face.shading, Shading::Face);
    // The face uses its own shading but the body's colour, so that the head matches the rest of
    // the toy.
    EXPECT_EQ(face.color, part(*plush, "Body")->UsedMaterial().color);
    EXPECT_TRUE(part(*plush, "Fringe")->UsedMaterial().HasPass("HairShadowMask"));
    EXPECT_FALSE(part(*plush, "Body")->UsedMaterial().HasPass("HairShadowMask"));
    // The sun shines from the left of the plush that looks along z, and into the face of the turned one. Both sway
    // their heads a little as they idle.
    EXPECT_GT(face.GetVector("_LdotFL").y, 0.9);
    // In this vector x grows as light comes from the front and y as it comes from the plush's
    // left, so light from the right has a negative y.
    EXPECT_GT(turnedFace.GetVector("_LdotFL").x, 0.9);
}

TEST_F(Avatar, AFaceOnACanvasIsLitByTheLampOverTheViewersShoulder)
{
    // The lamp shines from the viewer's upper left, so onto the face of a plush that looks at the viewer and from
    // that plush's own right. A sun in the scene, here from the plush's left, does not reach a canvas, and a canvas in
    // a camera's view turns with the camera and its lamp. The plush sways its head a little as it idles.
    const Vec2 litFromTheFrontRight = glm::normalize(Vec2(0.65f, -0.5f));
    const struct {
        const char* scene;
        bool inCameraView;
    } cases[] = {
        {"{}", false},
        {"{rotation: [40, -90, 0], Light: {kind: Sun}}", false},
        {"{rotation: [0, 90, 0], Camera: {}}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const Ref<SceneObject> scene = Spawn(c.scene);
        const Ref<SceneObject> canvas =
            Spawn("{extends: ui/kit/canvas, children: {Plush: {extends: avatar/menu_plush, rotation: [0, 180, 0]}}}");
        // In this case the canvas is drawn through the scene's camera, which is turned by 90
        // degrees; the light on the face must be the same as without it.
        if (c.inCameraView) {
            canvas->GetComponent<Canvas>()->mMode = CanvasMode::Camera;
            canvas->GetComponent<Canvas>()->mCamera = scene->GetComponent<Camera>();
        }
        const Ref<PlayerController> onCanvas = canvas->FindChild("Plush")->GetComponent<PlayerController>();
        onCanvas->Init(2);
        onCanvas->DressPlayer(kBear, kBare, 0, 0);
        RunFor(0.5);
        const Material& face = onCanvas->Object().FindDescendant("Head")->GetComponent<MeshRenderer>()->UsedMaterial();
        // Comparing by dot product leaves room for the sway: the result stays near 1 while the
        // light comes from roughly the expected side.
        EXPECT_GT(glm::dot(Vec2(face.GetVector("_LdotFL")), litFromTheFrontRight), 0.9);
        // Canvas and scene both go, and a frame runs, before the next case, so that a leftover sun
        // or camera cannot affect it.
        Destroy(*canvas);
        Destroy(*scene);
        Step();
    }
}

TEST_F(Avatar, AnAccessoryIsAddedOnceAndItsRemovalCancelsItsLoad)
{
    Dress(kBear, kBare);
    plush->AddAccessory(0);
    // Asking again while the first load is still under way must not add a second piece.
    plush->AddAccessory(0);
    plush->AddAccessory(1);
    // Accessory 1 is removed before any frame has run, so its load must not add it later.
    plush->RemoveAccessory(1);
    RunFor(0.5);
    EXPECT_EQ(Pieces(), (Names{"base_rig", "dizzy_stars", "honey_bear"}));
}

TEST_F(Avatar, APortalThatLoadsInTheFrameOfTheArrivalStillOpens)
{
    // The trigger is pulled from the handler for the end of the first load, not after a wait, so
    // the arrival can coincide with the portal's own loading.
    plush->mOnInitialLoadFinished.Add(Unowned([this] { plush->SetAnimationTrigger("doPortalArrive"); }));
    plush->DressPlayer(kBear, kBare, 0, 0);
    plush->EquipMenuPortal(0);
    // The opening is visible 0.7 seconds in and over by 2.2.
    RunFor(0.7);
    EXPECT_TRUE(Shows("Opening"));
    RunFor(1.5);
    EXPECT_FALSE(Shows("Opening"));
}

TEST_F(Avatar, OneThatStandsForNobodyDressesItself)
{
    // This replaces the fixture's plush with one on which Init and DressPlayer are not called
    // here: the component in the scene text supplies the skin, outfit and blaster. It lists no
    // portal, so none may exist.
    plush = Spawn(R"(
extends: avatar/menu_plush
AssemblePlushie: {playerController: self, skin: 1, outfit: 1, blaster: 0}
)")
                ->GetComponent<PlayerController>();
    RunFor(0.5);

    EXPECT_EQ(Pieces(), (Names{"base_rig", "bow_tie", "candyfloss_bunny"}));
    EXPECT_TRUE(Shows("cork_gun"));
    EXPECT_FALSE(plush->GetInstantiatedType(CosmeticType::Portal));
}

using Rigging = WorldTest;

TEST_F(Rigging, OnlyTheBonesOfALooseCosmeticFollowTheRig)
{
    // Both children of Hat have a namesake under Rig, so matching by name alone would also lift
    // Label to height 1.
    const Ref<SceneObject> stand = Spawn(R"(
AutoConstraints: {m_Parent: Rig, m_Constrained: [Hat]}
children:
  Rig: {children: {skel_head: {position: [0, 2, 0]}, Label: {position: [0, 1, 0]}}}
  Hat: {children: {skel_head: {}, Label: {}}}
)");
    RunFor(0.1);

    EXPECT_EQ(stand->FindChild("Hat/skel_head")->Position(), Vec3(0, 2, 0));
    EXPECT_EQ(stand->FindChild("Hat/Label")->Position(), Vec3(0));
}

using SyncedAnimators = WorldTest;

TEST_F(SyncedAnimators, ADelayedValueReachesOneFollowerAfterAnother)
{
    // The alias gives Hat and Gun the rig's controller. Deaf has no isTired parameter, and being
    // listed between them it must not stop the value from reaching Gun.
    const Ref<SceneObject> rig = Spawn(R"(
Animator: &brain {controller: {parameters: {isTired: bool}, states: {Idle: {}}}}
AnimatorSynced: {animatorsToSync: [Hat, Deaf, Gun]}
children:
  Hat: {Animator: *brain}
  Deaf: {Animator: {controller: {states: {Idle: {}}}}}
  Gun: {Animator: *brain}
)");
    const auto isTired = [&](const char* name) {
        return rig->FindChild(name)->GetComponent<Animator>()->GetBool("isTired");
    };
    const Ref<AnimatorSynced> synced = rig->GetComponent<AnimatorSynced>();

    // The rig's own animator has the value at once. Hat has it by 0.7 seconds and Gun only between
    // 0.7 and 1.2, so the delay adds up from one follower to the next.
    synced->SetBool("isTired", true, 30);
    EXPECT_TRUE(synced->GetBool("isTired"));
    EXPECT_FALSE(isTired("Hat"));
    RunFor(0.7);
    EXPECT_TRUE(isTired("Hat"));
    EXPECT_FALSE(isTired("Gun"));
    RunFor(0.5);
    EXPECT_TRUE(isTired("Gun"));
}

} // namespace
} // namespace game
