/*
 * Puts small interface components into a scene, one or a few at a time, and checks how they react
 * to frames, taps and game-wide events. Most scenes are short text descriptions passed to Spawn or
 * Show, and some extend prefabs of the game so that their own set-up is tested too. Components
 * start their work in the frames after they are spawned, so a Step usually stands between building
 * a scene and checking it. Events are raised through CentralDispatch, the way to reach components
 * without holding a reference to them.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/app/CentralDispatch.h"
#include "game/app/display/QualityManager.h"
#include "game/ui/MenuUiTest.h"
#include "game/ui/rendering/SetSDFShadowProperty.h"
#include "game/ui/widgets/AppColors.h"
#include "game/ui/widgets/DelayButton.h"
#include "game/ui/widgets/DragUIRotate.h"
#include "game/ui/widgets/NotificationBubble.h"
#include "game/ui/widgets/ObjectStreamEffect.h"
#include "game/ui/widgets/ObjectSwitches.h"
#include "game/ui/widgets/PaletteSetters.h"

namespace game {
namespace {

using Widgets = MenuUiTest;

TEST_F(Widgets, TheSpinnerCoversAllButTheBarsAndItsTarget)
{
    Spawn("Canvas: {sortingOrder: 7}");
    // TopBar is far in front, but the spinner must stay below it. Its canvas therefore goes one
    // above the ordinary canvas, to 7 + 1 = 8.
    Spawn("Canvas: {sortingOrder: 50}")->SetName("TopBar");
    Show("Card: {RectTransform: {anchor: BottomLeft, size: [200, 100]}}");

    CentralDispatch::OnProgressNeeded.Raise(world.Find("Card"));
    EXPECT_EQ(Find<Canvas>("ProgressCanvas").SortingOrder(), 8);
    // The spinner is 128 square and is centred on its target. The card's centre is (100, 50),
    // which less 64 each way gives (36, -14), so it may reach over the screen's edge.
    EXPECT_TRUE(IsAt(RectOf("Spinner"), {{36, -14}, {128, 128}}));
    CentralDispatch::OnProgressNeeded.Raise(nullptr);
    // With no target it takes the middle of the screen: (640 - 64, 360 - 64).
    EXPECT_TRUE(IsAt(RectOf("Spinner"), {{576, 296}, {128, 128}}));
    CentralDispatch::OnProgressDone.Raise();
    Settle();
    EXPECT_FALSE(probe.IsVisible(*world.Find("Spinner")));
    // The ring is emptied as well as hidden, so that the next wait does not start with a
    // part-filled ring.
    EXPECT_EQ(Find<Image>("Ring").FillAmount(), 0);
}

TEST_F(Widgets, ABubbleShowsAMarkANumberOrNothing)
{
    Show("Bubble: {extends: ui/notification_bubble, RectTransform: {inset: 50}}");
    auto& bubble = Find<NotificationBubble>("Bubble");
    // One is shown as a mark, higher counts as a number. Zero must leave no visible element at
    // all, not even the bubble's background.
    bubble.Show(1);
    EXPECT_TRUE(Sees("!"));
    bubble.Show(12);
    EXPECT_TRUE(Sees("12"));
    bubble.Show(0);
    EXPECT_THAT(probe.Elements(), IsEmpty());
}

TEST_F(Widgets, AStreamReusesAFewCopies)
{
    // The first two streams make ten launches with six or four copies, so copies have to fly more
    // than once. A delay of 0 must still end, here after 100 launches with six copies.
    const struct {
        float flight, delay;
        int copies, launches;
    } cases[] = {{1, 0.2f, 6, 10}, {0.8f, 0.2f, 4, 10}, {0.1f, 0, 6, 100}};
    for (const auto& c : cases) {
        const auto stream = Spawn("extends: ui/object_stream")->GetComponent<ObjectStreamEffect>();
        int launches = 0;
        stream->mSingleEffectDuration = c.flight;
        stream->mSingleItemsDelay = c.delay;
        stream->mStreamObjectStartMoveCallback = Unowned([&launches](SceneObject&) { ++launches; });
        stream->Play({0, 0, 0}, {300, 200, 0});
        // This outlasts the stream. The copies are still in the list afterwards, but no image is
        // found below the stream any more.
        RunFor(3.2);
        EXPECT_EQ(std::ssize(stream->mStreamedObjects), c.copies);
        EXPECT_EQ(launches, c.launches);
        EXPECT_THAT(stream->Object().GetComponentsInChildren<Image>(), IsEmpty());
        // A copy ends its flight at the target, whose x is 300.
        EXPECT_NEAR(stream->mStreamedObjects.front()->Position().x, 300, 0.01);
    }
}

TEST_F(Widgets, ADelayedButtonClicksOnceAndLate)
{
    Show("Slow: {DelayButton: {addDelay: true, delayAmount: 0.5}}");
    Find<DelayButton>("Slow").mOnClick.Add(Note("click"));
    // The first tap starts the delay of 0.5 s, and the two that follow within it are swallowed. No
    // click has been reported when the loop ends.
    for (int tap = 0; tap < 3; ++tap)
        Tap("Slow");
    EXPECT_THAT(notes, IsEmpty());
    RunFor(2);
    EXPECT_EQ(notes.size(), 1u);
    // Once the delayed click is out, the button must accept a new tap.
    Tap("Slow");
    Settle();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Widgets, DraggingAPlushRestsItsSpin)
{
    Show("Pad: {Touchable: {}, DragUIRotate: {rotateTarget: Toy}, "
         "children: {Toy: {RotateObject: {rotationAngle: [0, 30, 0]}}}}");
    const auto& spin = Find<RotateObject>("Toy");
    Drag({300, 300}, {600, 300}, 5);
    // The drag sets the spin to 0, and it stays there for about 3 s after the finger lifts: still
    // 0 after 2.9 s, back after 3.1 s. The speed that returns is the 30 from the scene.
    RunFor(2.9);
    EXPECT_EQ(spin.mRotationAngle.y, 0);
    RunFor(0.2);
    EXPECT_EQ(spin.mRotationAngle.y, 30);
}

TEST_F(Widgets, ContentThatIsLeftEmptyDoesNoHarm)
{
    // The components get no content to work with: the animator has no controller, the image no
    // sprite and the random switch no objects. Two frames must pass without a failure, a change of
    // rotation or the object being switched off.
    const Ref<SceneObject> toy = Spawn("{LocalRotator: {Curve: 1}, Animator: {}, RandomAnimationControllerPicker: {}, "
                                       "Image: {}, AppColorSetter: {color: 9}, EnableObjectWithRandom: {}}");
    Step(2);
    EXPECT_TRUE(toy->IsActive());
    EXPECT_EQ(toy->LocalRotation(), kNoRotation);
    EXPECT_EQ(toy->GetComponent<Image>()->GetColor(), AppColors::buttonGreen);
}

TEST_F(Widgets, ARotatorSwingsAlongItsCurveFromWhereItStood)
{
    const Ref<SceneObject> sign =
        Spawn("{rotation: [0, 0, 30], LocalRotator: {MaxAngle: 7, Curve: [[0, -1], [0.5, 1], [1, -1]], LoopLength: 5, "
              "Offset: 1.25}}");
    // Turning back the 30 degrees from the scene leaves just what the rotator added. The angle has
    // no sign, so a swing to either side reads as 7.
    const auto yaw = [&] { return glm::degrees(glm::angle(sign->LocalRotation() * Euler({0, 0, -30}))); };
    const struct {
        double seconds;
        float degrees;
    } cases[] = {{0, 0}, {1.25, 7}, {2.5, 7}, {1.25, 0}};
    for (const auto& c : cases) {
        RunFor(c.seconds);
        EXPECT_NEAR(yaw(), c.degrees, 0.3) << c.seconds;
    }
    sign->SetActive(false);
    sign->SetActive(true);
    Step();
    EXPECT_NEAR(yaw(), 0, 0.3) << "enabling it again starts its loop at the offset";
}

TEST_F(Widgets, TheStartScreensSignSwingsToAndFro)
{
    // The start screen as it ships, with only its sign.
    const Ref<SceneObject> screen = Spawn("{extends: boot/GameLoadScene, children: {SceneManager: remove, Spinner: "
                                          "remove, Fairground: remove, StartCanvas: "
                                          "remove}}");
    const Ref<SceneObject> board = screen->FindDescendant("Board");
    ASSERT_TRUE(board);
    // Has to be read before the first frame, while the board still stands as the scene file has
    // it.
    const Quat authored = board->LocalRotation();
    const auto degreesBetween = [](const Quat& a, const Quat& b) {
        return glm::degrees(glm::angle(a * glm::inverse(b)));
    };
    // Its loop takes 5 s: straight at a quarter of the way, 7 degrees to one side at half and to the other at the end.
    RunFor(1.25);
    EXPECT_NEAR(degreesBetween(board->LocalRotation(), authored), 0, 0.3);
    RunFor(1.25);
    const Quat oneWay = board->LocalRotation();
    RunFor(2.5);
    const Quat otherWay = board->LocalRotation();
    EXPECT_NEAR(degreesBetween(oneWay, authored), 7, 0.3);
    EXPECT_NEAR(degreesBetween(otherWay, authored), 7, 0.3);
    // The two checks above would also pass if the board went to the same side twice. Only 14
    // degrees between the two shows that it went to opposite sides.
    EXPECT_NEAR(degreesBetween(oneWay, otherWay), 14, 0.3);
}

TEST_F(Widgets, ATextColourSetterLeavesItsTextUntilItsColourChanges)
{
    const Ref<SceneObject> label = Spawn("{Text: {color: [0, 0, 0]}, AppTextColorSetter: {}}");
    auto& setter = *label->GetComponent<AppTextColorSetter>();
    const struct {
        AppTextColorSetter::eTextColors color;
        Color shown;
    } cases[] = {{AppTextColorSetter::eTextColors::Green, Color::Black()},
                 {AppTextColorSetter::eTextColors::LightRed, AppColors::textLightRed},
                 {AppTextColorSetter::eTextColors::Green, AppColors::buttonGreen},
                 {AppTextColorSetter::eTextColors(12), Color::White()}};
    for (const auto& c : cases) {
        setter.mColor = c.color;
        Step();
        EXPECT_EQ(label->GetComponent<Text>()->GetColor(), c.shown) << int(c.color);
    }
}

TEST_F(Widgets, SmallSwitchesActOnTheirOwnObjects)
{
    const Ref<SceneObject> stand = Spawn(R"(
children:
  Pair: {EnableDisableOther: {otherObject: Partner}}
  Partner: {active: false}
  Group: {EnableDisableOtherMulti: {otherObjects: [One, Two]}}
  One: {active: false}
  Two: {active: false}
  Lamp: {scale: [3, 1, 1], Light: {range: 2}, SpotlightRangeScaler: {}}
  Sign: {MeshRenderer: {}, MeshRendererOrder: {Order: 4}}
  Face: {position: [0, 0, 10], LookatMainCamera: {}}
  Eye: {tag: MainCamera, position: [10, 0, 10], Camera: {}}
)");
    Step();
    EXPECT_TRUE(stand->FindChild("Partner")->IsActive());
    EXPECT_TRUE(stand->FindChild("One")->IsActive() && stand->FindChild("Two")->IsActive());
    // The light's range of 2 is multiplied by the object's scale of 3.
    EXPECT_EQ(stand->FindChild("Lamp")->GetComponent<Light>()->mRange, 6);
    EXPECT_EQ(stand->FindChild("Sign")->GetComponent<MeshRenderer>()->mSortingOrder, 4);
    // The camera stands 10 to the right of the face at the same height and depth, so the face must
    // look straight along kRight.
    EXPECT_LT(glm::distance(stand->FindChild("Face")->Forward(), kRight), 1e-5f);

    // Disabling the component and deactivating its whole object are two ways to switch it off, and
    // either must take the other objects along.
    stand->FindChild("Pair")->GetComponent<EnableDisableOther>()->SetEnabled(false);
    stand->FindChild("Group")->SetActive(false);
    EXPECT_FALSE(stand->FindChild("Partner")->IsActive());
    EXPECT_FALSE(stand->FindChild("One")->IsActive() || stand->FindChild("Two")->IsActive());
}

TEST_F(Widgets, WhatAQualitySwitchedOffAnotherSwitchesOn)
{
    const Ref<SceneObject> extra = Spawn("QualityEnabler: {enableOnQualities: [High]}");
    Step();
    // Low is not in the component's list, so it switches its own object off. It must go on
    // listening while inactive, or the High that follows could never bring it back.
    CentralDispatch::OnQualityChange.Raise(BFM_Enums::QualityType::Low);
    EXPECT_FALSE(extra->IsActive());
    CentralDispatch::OnQualityChange.Raise(BFM_Enums::QualityType::High);
    EXPECT_TRUE(extra->IsActive());
}

TEST_F(Widgets, LowQualityDropsTheExtraEffectsOfTheInterface)
{
    const Ref<SceneObject> card = Spawn("extends: social/widgets/player_card");
    const Ref<SceneObject> glow = Spawn("extends: ui/sparkles/ItemSparkleBlue");
    const Ref<SceneObject> row = Spawn("extends: match/results/row");
    const Ref<SceneObject> reward = Spawn("extends: exciters/RewardExciter");
    const Ref<SceneObject> fairground = Spawn("extends: boot/fairground");
    row->FindDescendant("Winner")->SetActive(true);
    const auto extras = [&] {
        // The search covers active objects only, so a Sparks that is switched off is not found and
        // counts as false.
        return std::vector<bool>{bool(card->FindDescendant("Sparks", Search::ActiveOnly)), glow->IsActive(),
                                 row->FindDescendant("Confetti")->IsActive(), reward->FindChild("Confetti")->IsActive(),
                                 fairground->FindChild("Fireflies")->IsActive()};
    };
    Step();
    // No event has been raised yet, so the first check covers extras that are spawned when the
    // quality is already Low. The second covers a change while they exist.
    EXPECT_EQ(QualityManager::GetQuality(), BFM_Enums::QualityType::Low);
    EXPECT_THAT(extras(), ::testing::Each(false));
    CentralDispatch::OnQualityChange.Raise(BFM_Enums::QualityType::High);
    EXPECT_THAT(extras(), ::testing::Each(true));
}

TEST_F(Widgets, TheBalloonSellerComesToTheStartScreensFairgroundOnSomeLaunchesOnly)
{
    constexpr int kLaunches = 40;
    int seen = 0;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const Ref<SceneObject> fairground = Spawn("extends: boot/fairground");
        Step();
        // Adds 1 for a launch with the balloons. The two checks at the end together require at
        // least one launch with them and one without.
        seen += fairground->FindChild("Balloons")->IsActive();
        Destroy(*fairground);
    }
    // Forty even draws all come out alike about twice in a trillion runs.
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, kLaunches);
}

TEST_F(Widgets, StackedCamerasKeepTheirOrderAndTheirOwnFog)
{
    const Ref<Camera> main = Spawn("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
    const auto stacked = [this](int order) {
        // Doubled braces come out of fmt::format as single ones, and only the last pair is filled
        // with the order.
        return Spawn(fmt::format("{{Camera: {{}}, CameraRenderFeature: {{}}, AddCameraToStack: {{stackOrder: {}}}}}",
                                 order))
            ->GetComponent<Camera>();
    };
    // Declarators are initialised from left to right, so the camera with order 2 is spawned first
    // and still has to end up last. The two with order 1 keep the order in which they were
    // spawned.
    const Ref<Camera> last = stacked(2), first = stacked(1), second = stacked(1);
    Step();
    EXPECT_THAT(main->mStack, ElementsAre(first.Get(), second.Get(), last.Get()));
    // A destroyed camera must leave the stack, or the main camera would be left with a dead entry.
    Destroy(second->Object());
    Step();
    EXPECT_EQ(main->mStack.size(), 2u);

    RenderSystem& render = RenderSystem::Current();
    // The settings are shared by all cameras. The stacked camera turns the fog off as it begins
    // and has to put it back as it ends, or the main camera would draw without fog.
    render.OnBeginCamera.Raise(*first);
    EXPECT_FALSE(render.settings.fog);
    render.OnEndCamera.Raise(*first);
    render.OnBeginCamera.Raise(*main);
    EXPECT_TRUE(render.settings.fog);
}

TEST_F(Widgets, AFaceKnowsFromWhichSideItIsLit)
{
    const auto face = Spawn("{SetSDFShadowProperty: {material: {shading: Face}, mainLight: Sun}, "
                            "children: {Sun: {Light: {}}}}")
                          ->GetComponent<SetSDFShadowProperty>();
    const struct {
        Vec3 sunAngles;
        Vec2 frontAndLeft;
    } cases[] = {{{40, 180, 0}, {1, 0}}, {{40, 90, 0}, {0, 1}}, {{90, 0, 0}, {0, 0}}};
    for (const auto& c : cases) {
        face->mainLight->Object().SetRotation(Euler(c.sunAngles));
        Step();
        EXPECT_LT(glm::distance(Vec2(face->material->GetVector("_LdotFL")), c.frontAndLeft), 0.001);
    }
}

} // namespace
} // namespace game
