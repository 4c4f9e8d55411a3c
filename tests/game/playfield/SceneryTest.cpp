/*
 * Checks scenery and camera components one at a time, each on a small object spawned from text.
 * Most tests set a component up, let the world step and then read the result from the object or
 * its neighbouring components. Where chance plays a part, a seeded Random is handed in so that the
 * draws repeat from run to run.
 */
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/playfield/camera/CameraController.h"
#include "game/playfield/scenery/GeneralFunctions.h"
#include "game/playfield/scenery/LerpCam.h"
#include "game/playfield/scenery/RandomMaterialPicker.h"
#include "game/playfield/scenery/RandomObjectPickerVariableChance.h"
#include "game/playfield/seats/PlayerPositions.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using Scenery = WorldTest;

TEST(Boxes, GoByTheirKeysAndKeepTheirOrderOnATie)
{
    // Boxes are numbered from 1. Boxes 2 and 4 share the key 10 and must stay in that order, which
    // a sort that is not stable would not guarantee.
    EXPECT_EQ(BoxesSortedByKey({50, 10, 99, 10}), (std::array{2, 4, 1, 3}));
}

TEST_F(Scenery, TheCameraFitsTheWindowUpToSixteenByNine)
{
    const Ref<SceneObject> camera = Spawn("{Camera: {}, CameraController: {}}");
    camera->GetComponent<CameraController>()->Init();
    // Below 16:9 the field of view grows as the window narrows: 4:3 gives 50 * (16/9) / (4/3) =
    // 66.667. The tilt falls linearly with the aspect ratio, from 11 degrees at 4:3 through 8.8 at
    // 3:2 to 5.133 at 16:9. The last row is wider than that and changes nothing.
    const struct {
        int width, height;
        float fieldOfView, degreesUp;
    } cases[] = {
        {1024, 768, 66.667f, 11}, {1200, 800, 59.259f, 8.8f}, {1280, 720, 50, 5.133f}, {1680, 720, 50, 5.133f}};
    for (const auto& c : cases) {
        Display::Get().Resize(c.width, c.height);
        Step();
        EXPECT_NEAR(camera->GetComponent<Camera>()->mFieldOfView, c.fieldOfView, 0.01f);
        EXPECT_NEAR(glm::degrees(std::asin(camera->Forward().y)), c.degreesUp, 0.01f);
    }
}

TEST_F(Scenery, ACameraGlidesThereLingersAndComesBack)
{
    const Ref<SceneObject> camera = Spawn("LerpCam: {}");
    camera->GetComponent<LerpCam>()->ThereAndBack();
    // The way out takes about two seconds, the way back less than one: still near 16 after 4 s,
    // near 0 after 5 s.
    for (const float z : {8, 16, 16, 16, 0}) {
        RunFor(1);
        EXPECT_NEAR(camera->Position().z, z, 0.9f);
    }
}

TEST_F(Scenery, AMaskedObjectIsDrawnInItsOwnQueue)
{
    const Ref<SceneObject> masked = Spawn("{MeshRenderer: {mesh: {shape: Quad}}, MaskObject: {m_QueueFudge: 3}}");
    Step();
    EXPECT_EQ(masked->GetComponent<MeshRenderer>()->mQueue, 3005);
}

TEST_F(Scenery, ASearchByNameIncludesTheRootAndOneForEverythingDoesNot)
{
    const Ref<SceneObject> root = Spawn("children: {Left: {active: false, children: {SideCam: {}}}, Right: {}}");
    root->SetName("CamRig");
    const auto names = [&](std::string_view part) {
        std::string found;
        for (const Ref<SceneObject>& object : GeneralFunctions::GetAllChildObjects(*root, part))
            found += object->Name() + ' ';
        return found;
    };
    // Parents come before their children, and inactive objects are listed as well.
    EXPECT_EQ(names(""), "Left SideCam Right ");
    EXPECT_EQ(names("Cam"), "CamRig SideCam ");
}

TEST_F(Scenery, AnObjectPickerFollowsItsWeightsAndKeepsOneInstance)
{
    for (const char* name : {"rare", "never", "common"})
        assets.Add(name, fmt::format("children: {{{}: {{}}}}", name));
    const Ref<SceneObject> shelf = Spawn(R"(
RandomObjectPickerVariableChance:
  isTemplate: true
  objectChances: [{mGO: /rare, mChance: 1}, {mGO: /never, mChance: 0}, {mGO: /common, mChance: 3}]
)");
    // One generator serves all draws. A new one with the same seed inside the loop would repeat
    // the first pick 400 times.
    Random seeded(1);
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 400; ++draw) {
        shelf->GetComponent<RandomObjectPickerVariableChance>()->SetRandom(&seeded);
        Step();
        // The previous instance must be gone by now, or Child(0) below could still be the old
        // pick.
        ASSERT_EQ(shelf->ChildCount(), 1);
        ++picks[shelf->Child(0).Child(0).Name()];
    }
    // Weight 1 of 4 in 400 draws gives 100 on average, with a standard deviation of about 9.
    EXPECT_NEAR(picks["rare"], 100, 30);
    EXPECT_EQ(picks["never"], 0);
}

TEST_F(Scenery, ASeededMaterialOutlastsThePickersStart)
{
    // With two materials a second pick at the start would match the first by luck half the time,
    // so twenty copies make such a slip all but certain to show.
    for (int copy = 0; copy < 20; ++copy) {
        const Ref<SceneObject> sign =
            Spawn("{MeshRenderer: {mesh: {shape: Quad}}, RandomMaterialPicker: {materials: [{fog: 0}, {fog: 0.5}]}}");
        const Ref<RandomMaterialPicker> picker = sign->GetComponent<RandomMaterialPicker>();
        Random shared(7);
        picker->SetRandom(&shared);
        const Asset<Material> seeded = sign->GetComponent<MeshRenderer>()->mMaterial;
        ASSERT_TRUE(seeded);
        Step();
        EXPECT_EQ(sign->GetComponent<MeshRenderer>()->mMaterial, seeded);
    }
}

} // namespace
} // namespace game
