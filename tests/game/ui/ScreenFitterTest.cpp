/*
 * Checks components that fit themselves to the display: to its safe area, its shape or a rectangle
 * on it. Each test sets up the display or scene, lets a few frames pass so that the components can
 * react, and compares the result with numbers worked out by hand for a screen of 1280 by 720
 * unless it is resized. The last test follows an animation through time instead.
 */
#include "engine/render/Camera.h"
#include "game/ui/widgets/BackButtonController.h"
#include "game/ui/widgets/ScreenFitters.h"
#include "support/UiTest.h"

namespace game {
namespace {

using ScreenFitters = UiTest;

TEST_F(ScreenFitters, APanelStaysOutOfTheNotch)
{
    // The margins are 64 on the left and 32 on the right, so the panel starts at 64 and is 1280 -
    // 96 wide, at full height.
    Display::Get().SetSafeMargins(64, 32);
    Spawn("OrientationManager: {}");
    Show("Panel: {SafeAreaSetter: {}}");
    Step(2);
    EXPECT_TRUE(IsAt(RectOf("Panel"), {{64, 0}, {1280 - 96, 720}}));
    // Display is shared by the whole program, so the margins are put back for the tests that
    // follow.
    Display::Get().SetSafeMargins(0, 0);
}

TEST_F(ScreenFitters, OnlyAScreenWiderThanSevenToFourMatchesTheHeight)
{
    // 1280 by 720 is 1.78 and matches the height, 1280 by 800 is 1.6 and does not. 1260 by 720 is
    // exactly 1.75 and shows that the limit itself still counts as narrow.
    const struct {
        int width, height;
        float match;
    } cases[] = {{1280, 720, 1}, {1280, 800, 0}, {1260, 720, 0}, {1680, 720, 1}};
    for (const auto& c : cases) {
        Display::Get().Resize(c.width, c.height);
        const Ref<SceneObject> main = Spawn("{tag: MainCamera, Camera: {}}");
        const Ref<SceneObject> screen = Spawn("{Canvas: {}, RectTransform: {}, ZRCanvasMatchModeChanger: {}}");
        Step();
        EXPECT_EQ(screen->GetComponent<Canvas>()->mMatch, c.match) << c.width << " x " << c.height;
        // Both go at once, so that the next round has only its own main camera.
        world.DestroyNow(*screen);
        world.DestroyNow(*main);
    }
}

TEST_F(ScreenFitters, AnOrthographicCameraFillsTheRectangleThatAsksForIt)
{
    const Ref<Camera> camera =
        Spawn("{position: [5, 0, -10], Camera: {orthographic: true}, GUI3DCameraFitter: {targetCamera: .}}")
            ->GetComponent<Camera>();
    Show("Well: {RectTransform: {anchor: BottomLeft, size: [320, 360], offset: [160, 180]}, SetCameraFitter: {}}");
    Step(2);
    // The viewport is in fractions of the screen: 160 / 1280, 180 / 720, 320 / 1280 and 360 / 720.
    // The orthographic size is half the rectangle's height of 360.
    EXPECT_NEAR(camera->mViewport.x, 0.125, 1e-4);
    EXPECT_NEAR(camera->mViewport.y, 0.25, 1e-4);
    EXPECT_NEAR(camera->mViewport.z, 0.25, 1e-4);
    EXPECT_NEAR(camera->mViewport.w, 0.5, 1e-4);
    EXPECT_NEAR(camera->mOrthographicSize, 180, 0.01);
    // To the height of the rectangle's own position, which is its corner here.
    EXPECT_EQ(camera->Object().Position(), Vec3(5, 180, -10));
}

TEST_F(ScreenFitters, BackButtonsPopInAMomentAfterTheirScreen)
{
    Show("Bar: {BackButtonController: {buttons: Buttons}, children: {Buttons: {RectTransform: {}}}}");
    auto& bar = Find<BackButtonController>("Bar");
    const auto height = [&] { return bar.buttons->LocalScale().y; };
    bar.Hide();
    bar.Show();
    EXPECT_TRUE(bar.Object().IsActive());
    RunFor(1.2);
    // The bar is active at once but its buttons stay flat for more than 1.2 s. They then overshoot
    // their size and come to rest at exactly 1.
    EXPECT_EQ(height(), 0);
    RunFor(0.25);
    EXPECT_GT(height(), 1);
    RunFor(0.2);
    EXPECT_EQ(height(), 1);
}

} // namespace
} // namespace game
