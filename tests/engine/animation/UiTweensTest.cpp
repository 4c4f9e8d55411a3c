/*
 * Checks that tweens and clips can drive a rectangle's anchored position and an image's alpha, and
 * to whom such tweens belong.
 */
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using UiTweens = WorldTest;

TEST_F(UiTweens, RectanglesAnswerToTheirObjectAndWidgetsToThemselves)
{
    const auto panel = Spawn("{RectTransform: {size: [100, 50], offset: [0, 7]}, Image: {}}");
    RectTransform& rect = RectTransform::Of(*panel);
    Image& image = *panel->GetComponent<Image>();
    TweenAnchoredX(rect, 300, 1);
    TweenFade(image, 0, 0.1f).Ease(Ease::Linear);
    Step();
    // Completing the panel's tweens ends the move, which is registered under the object. The fade
    // is registered under the image, so it is left running and has done a quarter of its way, at
    // 0.75.
    CompleteTweens(panel);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, 7));
    EXPECT_NEAR(image.Alpha(), 0.75f, 1e-4);
}

TEST_F(UiTweens, AClipMovesARectangleFromItsPlace)
{
    const auto panel = Spawn(R"(
        RectTransform: {size: [100, 50], offset: [5, 7]}
        ClipPlayer: {clip: {tracks: {.: {+RectTransform.offset: {0: 0, 0.1: [40, 0]}}}}}
    )");
    RunFor(0.2);
    // The track is relative, so its 40 is added to the authored offset: 5 + 40 = 45, with y kept
    // at 7.
    EXPECT_EQ(RectTransform::Of(*panel).AnchoredPosition(), Vec2(45, 7));
    EXPECT_EQ(panel->LocalPosition().x, 45);
}

} // namespace
} // namespace engine
