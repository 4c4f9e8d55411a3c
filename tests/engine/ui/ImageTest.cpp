/*
 * An Image of 100 x 100 is painted into a mesh, and the bounds of that mesh show which part its
 * fill and mode cover.
 */
#include "engine/ui/drawing/UiMesh.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using ImageTest = UiTest;

TEST_F(ImageTest, FillsAndModesCoverTheRightPart)
{
    // Y runs upwards, so a vertical fill from origin 1 hangs from the top, at 75 to 100. A radial
    // fill starts at the top and turns clockwise unless told otherwise. The 40 x 20 sprite fits as
    // 100 x 50, which leaves 25 below and above.
    const struct {
        const char* fields;
        bool hasSprite;
        Rect covered;
    } cases[] = {
        {"fill: Horizontal, fillAmount: 0.25", false, {{0, 0}, {25, 100}}},
        {"fill: Vertical, fillAmount: 0.25, fillOrigin: 1", false, {{0, 75}, {100, 25}}},
        {"fill: Radial, fillAmount: 0.25", false, {{50, 50}, {50, 50}}},
        {"fill: Radial, fillAmount: 0.5, fillClockwise: false", false, {{0, 0}, {50, 100}}},
        {"mode: Fit", true, {{0, 25}, {100, 50}}},
        {"mode: Cover", true, {{0, 0}, {100, 100}}},
        {"mode: Tiled, fill: Horizontal, fillAmount: 0.5, fillOrigin: 1", true, {{50, 0}, {50, 100}}},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> object =
            Spawn(fmt::format("{{RectTransform: {{size: 100, pivot: 0}}, Image: {{{}}}}}", c.fields));
        Image& image = *object->GetComponent<Image>();
        if (c.hasSprite)
            image.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(40, 20)));
        UiMesh mesh;
        image.Paint(mesh, 1);
        EXPECT_TRUE(IsAt(mesh.Bounds(), c.covered)) << c.fields;
    }
}

} // namespace
} // namespace engine
