/*
 * Scenes written as short text are laid out in a window, and the resulting rectangles are compared
 * in window pixels with y running upwards. The first tests cover a single rectangle and the canvas
 * that scales it; the later ones cover rows, columns and grids that place their children. After a
 * change a test calls Step or ForceLayout before it reads the new rectangles.
 */
#include "support/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsInsetsAndSizesPlaceARectangle)
{
    // Insets run left, top, right, bottom: [10, 20, 30, 40] leaves 1280 - 10 - 30 = 1240 by 720 -
    // 20 - 40 = 660, starting at (10, 40). A size of 0 stretches along that axis, so an inset of
    // 40 gives a width of 1200.
    const struct {
        const char* fields;
        Rect expected;
    } cases[] = {
        {"{}", {{0, 0}, {1280, 720}}},
        {"{inset: [10, 20, 30, 40]}", {{10, 40}, {1240, 660}}},
        {"{size: [200, 100], offset: [5, -5]}", {{545, 305}, {200, 100}}},
        {"{size: [0, 100], inset: [40, 0]}", {{40, 310}, {1200, 100}}},
        {"{anchor: TopRight, size: [72, 50], inset: 20}", {{1188, 650}, {72, 50}}},
        {"{anchor: BottomEdge, size: [0, 100], inset: 10}", {{10, 10}, {1260, 100}}},
        {"{anchor: [0, 0, 0.25, 1]}", {{0, 0}, {320, 720}}},
        {"{anchor: [0.5, 1], pivot: [0, 0.5], size: [10, 20]}", {{640, 710}, {10, 20}}},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(fmt::format("Box: {{RectTransform: {}}}", c.fields));
        EXPECT_TRUE(IsAt(RectOf("Box"), c.expected)) << c.fields;
        // The next case uses the name Box again, so this one has to be gone before RectOf looks it
        // up.
        world.DestroyNow(*canvas);
    }
}

TEST_F(LayoutTest, TheReferenceSizeFitsEveryWindowShape)
{
    const Ref<SceneObject> canvas = Show("Corner: {RectTransform: {anchor: TopRight, size: [100, 100]}}");
    // The scale is the smaller of the two ratios to 1280 x 720. Here that is 640 / 1280 = 0.5, so
    // the canvas grows taller, to 960 units, and 100 units cover 50 pixels.
    Display::Get().Resize(640, 480);
    Step();
    EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vec2(1280, 960));
    EXPECT_TRUE(IsAt(RectOf("Corner"), {{590, 430}, {50, 50}}));
    // Now the height decides: 1440 / 720 = 2 is less than 3360 / 1280, so the canvas grows wider,
    // to 1680 units.
    Display::Get().Resize(3360, 1440);
    Step();
    EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vec2(1680, 720));
    EXPECT_TRUE(IsAt(RectOf("Corner"), {{3160, 1240}, {200, 200}}));
}

TEST_F(LayoutTest, ACameraCanvasFillsTheViewAndTakesTaps)
{
    // The camera is moved and turned so that a canvas left at the world's origin would not fill
    // its view.
    Spawn("{tag: MainCamera, Camera: {}, position: [3, 4, 5], rotation: [20, 30, 0]}");
    Spawn("{Canvas: {mode: Camera}, children: {Go: {Button: {}, RectTransform: {anchor: TopLeft, size: [100, 50]}}}}");
    Step();
    EXPECT_TRUE(IsAt(RectOf("Go"), {{0, 670}, {100, 50}}));
    EXPECT_EQ(probe.TapReceiver({90, 680}), world.Find("Go"));
    EXPECT_FALSE(probe.TapReceiver({110, 680}));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleAndACopyKeepsItsPlace)
{
    const Ref<SceneObject> canvas = Show("Box: {RectTransform: {anchor: TopLeft, size: [100, 40], inset: 10}}");
    RectTransform& box = Find<RectTransform>("Box");
    EXPECT_EQ(box.AnchoredPosition(), Vec2(10, -10));
    box.Object().SetPosition({200, 700, 0});
    // Positions count from the anchor, here the top left corner at (0, 720), so a y of 700 becomes
    // -20.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(200, -20));
    EXPECT_TRUE(IsAt(RectTransform::Of(*Instantiate(&box.Object(), canvas)).ScreenRect(), {{200, 660}, {100, 40}}));

    // The anchored position (200, -20) and the top left pivot both stay. From the centre (640,
    // 360) that puts the top left corner at (840, 340), and the bottom 30 lower at 310.
    box.SetAnchor({0.5f, 0.5f});
    box.SetSizeDelta({60, 30});
    EXPECT_TRUE(IsAt(box.ScreenRect(), {{840, 310}, {60, 30}}));
}

TEST_F(LayoutTest, ACanvasMadeAloneFillsTheOneThatItIsPutInto)
{
    Display::Get().Resize(2560, 1440);
    const Ref<SceneObject> outer = Show("Other: {}");
    const Ref<SceneObject> popup = Spawn("{Canvas: {}, children: {Box: {RectTransform: {size: [100, 100]}}}}");
    popup->SetParent(outer, Keep::LocalTransform);
    Step();
    // The window is twice the reference size, so 100 units become 200 pixels. Applying the scale
    // of both canvases would give 400.
    EXPECT_TRUE(IsAt(RectOf("Box"), {{1180, 620}, {200, 200}}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsMembers)
{
    Show(R"(Row:
    RectTransform: {anchor: BottomLeft, size: [500, 100]}
    RowLayout: {padding: 10, spacing: 20, align: Left}
    children:
      Fixed: {RectTransform: {size: [100, 40]}}
      Empty: {Image: {awaitsSprite: true}}
      One: {LayoutElement: {flexible: 1}}
      Two: {LayoutElement: {flexible: 2, preferred: [50, 0]}}
      Behind: {LayoutElement: {ignore: true}})");
    // Inside the padding are 480 units. Two gaps, Fixed's 100 and Two's preferred 50 leave 290,
    // which One and Two share 1 to 2. Empty takes neither room nor a gap while it waits for its
    // sprite.
    EXPECT_TRUE(IsAt(RectOf("Fixed"), {{10, 30}, {100, 40}}));
    EXPECT_TRUE(IsAt(RectOf("One"), {{130, 10}, {290 / 3.0f, 80}}));
    EXPECT_NEAR(RectOf("Two").Max().x, 490, 0.01);
    EXPECT_TRUE(IsAt(RectOf("Behind"), {{0, 0}, {500, 100}}));

    world.Find("One")->SetActive(false);
    Find<RectTransform>("Fixed").SetWidth(200);
    Step();
    // With One gone a single gap is left, so Two gets 480 - 200 - 20 = 260.
    EXPECT_TRUE(IsAt(RectOf("Two"), {{230, 10}, {260, 80}}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsTextUpToItsLimit)
{
    Show(R"(Box:
    RectTransform: {size: [300, 0]}
    ColumnLayout: {padding: 10, spacing: 5}
    SizeFitter: {height: true, max: [0, 171]}
    children:
      Body: {Text: {text: one, size: 20}}
      Buttons: {RectTransform: {size: [0, 50]}})");
    // Padding, one line of text at 1.2 times its size, the spacing and the buttons.
    EXPECT_FLOAT_EQ(RectOf("Box").size.y, 20 + 24 + 5 + 50);
    Text& body = Find<Text>("Body");
    body.SetText("one\ntwo\nthree");
    ForceLayout();
    EXPECT_FLOAT_EQ(RectOf("Box").size.y, 20 + 72 + 5 + 50);
    body.SetText("1\n2\n3\n4\n5\n6");
    ForceLayout();
    // Six lines would need 144 and the box 219. The limit leaves 171 - 20 - 5 - 50 = 96 for the
    // text, which shrinks to fit while the buttons keep their height.
    EXPECT_FLOAT_EQ(RectOf("Box").size.y, 171);
    EXPECT_FLOAT_EQ(RectOf("Buttons").size.y, 50);
    EXPECT_LT(body.ShownFontSize(), 20);
    EXPECT_FALSE(body.IsTruncated());
}

TEST_F(LayoutTest, AGridWrapsToItsWidthOrKeepsItsRows)
{
    Show(R"(Grid:
    RectTransform: {anchor: TopLeft, size: [210, 0]}
    GridLayout: {cellSize: [100, 50], spacing: 10, align: TopLeft}
    SizeFitter: {height: true}
    children: {A: {Touchable: {}}, B: {Touchable: {}}, C: {Touchable: {}}})");
    EXPECT_TRUE(IsAt(RectOf("Grid"), {{0, 610}, {210, 110}}));
    EXPECT_TRUE(IsAt(RectOf("C"), {{0, 610}, {100, 50}}));
    // With a fixed number of rows the cells run down before they run across: B goes under A, and C
    // starts the second column.
    Find<GridLayout>("Grid").SetConstraint(GridConstraint::FixedRowCount, 2);
    Step();
    EXPECT_TRUE(IsAt(RectOf("C"), {{110, 670}, {100, 50}}));
}

} // namespace
} // namespace engine
