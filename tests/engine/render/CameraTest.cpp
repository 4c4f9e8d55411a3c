/*
 * Checks the camera's conversions between world and screen, its field of view on narrow and wide
 * screens, and the choice of the main camera. The expected numbers follow from the display size
 * set in the test, so Resize comes before the camera is asked.
 */
#include "engine/render/Camera.h"

#include "engine/device/Display.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Cameras = WorldTest;

// Takes points of two or three parts, since glm::distance works for both.
#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance((a), (b)), 0.01f)

TEST_F(Cameras, ScreenAndWorldAgreeWithHandWorkedPoints)
{
    // The screen is twice as wide as high. With a vertical field of 90 degrees, the view at depth
    // d reaches d up and 2 * d to the side.
    Display::Get().Resize(1000, 500);
    // It looks along +x, so its right is -z.
    const auto turned = Spawn("{position: [0, 1, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}");
    // The viewport is the right half, 500 pixels square from x 500, and shows 5 units each way, so
    // world x -5 falls on its left edge.
    const auto flat = Spawn("Camera: {orthographic: true, orthographicSize: 5, viewport: [0.5, 0, 0.5, 1]}");
    const struct {
        Ref<SceneObject> owner;
        Vec3 world;
        // Measured in pixels from the bottom left, with the depth along the view as z. In the
        // third case the point is 1 below and 2 left of the axis at depth 2, giving 250 - 125 =
        // 125 and 500 - 250 = 250.
        Vec3 screen;
    } cases[] = {
        {turned, {10, 1, 0}, {500, 250, 10}},
        {turned, {10, 11, -20}, {1000, 500, 10}},
        {turned, {2, 0, 2}, {250, 125, 2}},
        {flat, {-5, 2.5f, 40}, {500, 375, 40}},
    };
    for (const auto& c : cases) {
        const Ref<Camera> camera = c.owner->GetComponent<Camera>();
        EXPECT_CLOSE(camera->WorldToScreen(c.world), c.screen);
        EXPECT_CLOSE(camera->ScreenToWorld(c.screen), c.world);
        const Ray ray = camera->ScreenPointToRay(c.screen);
        // This holds only if the ray passes through the point and its direction has length one.
        EXPECT_CLOSE(ray.At(glm::distance(ray.origin, c.world)), c.world);
    }
}

TEST_F(Cameras, ANarrowScreenKeepsTheMinimumWidthInView)
{
    const auto camera = Spawn("Camera: {fieldOfView: 50, minHorizontalFieldOfView: 90}")->GetComponent<Camera>();
    Display::Get().Resize(800, 600);
    // At 4:3, 50 degrees of height would show less than 90 of width. So the width at distance 1 is
    // held at 2 * tan(45) = 2, and the height follows as 2 / (4 / 3) = 1.5.
    EXPECT_CLOSE(camera->ViewSizeAt(1), Vec2(2, 1.5f));
    Display::Get().Resize(2100, 900);
    // At 21:9 the 50 degrees already give about 95 across, so the minimum has no effect.
    EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(), 50);
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneWithTheTag)
{
    Spawn("Camera: {}");
    EXPECT_FALSE(Camera::Main());
    const auto first = Spawn("{tag: MainCamera, Camera: {}}");
    const auto second = Spawn("{tag: MainCamera, Camera: {}}");
    EXPECT_EQ(Camera::Main(), first->GetComponent<Camera>());
    // No step comes between this and the next check, so the choice must follow the change at once.
    first->SetActive(false);
    EXPECT_EQ(Camera::Main(), second->GetComponent<Camera>());
}

} // namespace
} // namespace engine
