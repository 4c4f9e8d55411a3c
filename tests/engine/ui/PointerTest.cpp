/*
 * Taps, drags and single pointer events are sent to a canvas at window positions, and the tests
 * check which control answers. Buttons report to the fixture's click counts, while toggles,
 * sliders and dropdowns are asked for their state. The probe, which tells what a person could see
 * or reach, is checked against the same scenes.
 */
#include "engine/ui/drawing/UiMesh.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class PointerTest : public UiTest {
protected:
    // The handler adds an entry to the map only when a click arrives, so an empty map means that
    // no button was clicked at all. It holds its own copy of the name, since it outlives this
    // call.
    void CountClicks(const std::string& name)
    {
        Find<Button>(name).mOnClick.Add(Unowned([this, name] { ++clicks[name]; }));
    }

    std::map<std::string, int> clicks;
};

TEST_F(PointerTest, AButtonTakesATapOnlyWhereAPersonCouldGiveOne)
{
    // Go fills the window, and a later sibling lies over an earlier one unless a Canvas raises the
    // earlier. An image catches the tap even when fully transparent, while a text lets it through.
    // The Mask in the last case begins at x = 700, so a tap at 640 falls outside it.
    const struct {
        const char* children;
        bool clicked;
    } cases[] = {
        {"{Go: {Button: {}, children: {Icon: {Image: {}}}}}", true},
        {"{Go: {Button: {}}, Label: {Text: {text: over}}}", true},
        {"{Go: {Button: {}}, Cover: {Image: {color: '#00000000'}}}", false},
        {"{Go: {Button: {}}, Cover: {Image: {catchesPointer: false}}}", true},
        {"{Go: {Button: {}}, Cover: {Touchable: {}}}", false},
        {"{Go: {Button: {}}, Cover: {Image: {}, CanvasGroup: {catchesPointer: false}}}", true},
        {"{Go: {Button: {}}, Cover: {Image: {}, Canvas: {enabled: false}}}", true},
        {"{Go: {Button: {}, Canvas: {sortingOrder: 1}}, Cover: {Image: {}}}", true},
        {"{Go: {Button: {}, Canvas: {sortingOffset: 1}}, Cover: {Image: {}}}", true},
        {"{Go: {Button: {interactable: false}}}", false},
        {"{Go: {Button: {enabled: false}, Image: {}}}", false},
        {"{Go: {Button: {}, scale: 0}}", false},
        {"{Group: {CanvasGroup: {interactable: false}, children: {Go: {Button: {}}}}}", false},
        {"{Clip: {Mask: {inset: [700, 0, 0, 0]}, children: {Go: {Button: {}}}}}", false},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(c.children);
        clicks.clear();
        CountClicks("Go");
        // The probe's answer and the outcome of a real tap have to agree in each case.
        EXPECT_EQ(probe.TapReaches({640, 360}, *world.Find("Go")), c.clicked) << c.children;
        Tap(Vec2(640, 360));
        EXPECT_EQ(clicks["Go"], int(c.clicked)) << c.children;
        world.DestroyNow(*canvas);
    }
}

TEST_F(PointerTest, ATouchableWithNoTextDrawsNothingAndOneWithTextDrawsIt)
{
    Show("Pad: {Touchable: {}}");
    Touchable& pad = Find<Touchable>("Pad");
    UiMesh mesh;
    pad.Paint(mesh, 1);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(probe.Elements().empty());
    pad.SetText("Tap here");
    // The first Paint added nothing to this mesh, so any vertices in it now come from the text.
    pad.Paint(mesh, 1);
    EXPECT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(probe.Elements().size(), 1u);
}

TEST_F(PointerTest, SlidingOffAButtonOrTappingInsideADialogIsNoClick)
{
    Show(R"(Dim:
    Button: {backdrop: true}
    children:
      Box: {Image: {}, RectTransform: {size: 300}, children: {Go: {Button: {}, RectTransform: {size: 100}}}})");
    CountClicks("Dim");
    CountClicks("Go");
    // Box covers 490 to 790 across and Go 590 to 690. The first drag leaves Go for the backdrop
    // and the second leaves Box for it; neither press ends where it began.
    Drag({640, 360}, {10, 10}, 3);
    Drag({760, 360}, {10, 10}, 3);
    // An image inside a plain button passes its tap on to that button, as Icon does above. A
    // backdrop button takes only taps that land on itself, so a tap on Box does nothing.
    Tap(Vec2(760, 360));
    EXPECT_TRUE(clicks.empty());
    Tap(Vec2(10, 10));
    EXPECT_EQ(clicks["Dim"], 1);
}

TEST_F(PointerTest, ASwitchedOffDispatcherServesOnlyMarkedCanvases)
{
    Show("Go: {Button: {}}");
    Spawn("{Canvas: {takesInputAlways: true}, children: {Sheet: {Button: {}, RectTransform: {size: 100}}}}");
    CountClicks("Go");
    CountClicks("Sheet");
    // The dispatcher is switched off between press and release, so the press that Go has already
    // received must not end in a click.
    Send(Kind::PointerDown, {10, 10});
    UiDispatcher::Current().SetEnabled(false);
    Send(Kind::PointerUp, {10, 10});
    Tap(Vec2(10, 10));
    EXPECT_FALSE(UiDispatcher::Current().IsPointerOverUi());
    Tap("Sheet");
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Sheet", 1}}));
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOn)
{
    Show(R"(Tabs:
    RowLayout: {expand: true}
    ToggleGroup: {}
    children:
      A: {Toggle: {on: true, whenOn: Mark}, children: {Mark: {}}}
      B: {Toggle: {}})");
    Tap("B");
    // A second tap on the toggle that is on must not switch it off, or the group would have none
    // on.
    Tap("B");
    EXPECT_TRUE(Find<Toggle>("B").IsOn());
    EXPECT_FALSE(Find<Toggle>("A").IsOn());
    EXPECT_FALSE(world.Find("Mark"));
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRange)
{
    Show(R"(Volume:
    RectTransform: {size: [400, 50]}
    Slider: {handle: Handle, min: 10, max: 20, wholeNumbers: true}
    children: {Handle: {RectTransform: {size: 40}}})");
    // The slider spans 440 to 840, so 565 is a value of 13.125. It rounds to 13, and the handle
    // goes to that value's place, 440 + 0.3 * 400 = 560, rather than to the pointer.
    Tap(Vec2(565, 360));
    EXPECT_EQ(Find<Slider>("Volume").GetValue(), 13);
    EXPECT_FLOAT_EQ(RectOf("Handle").Center().x, 560);
    // The pointer ends far outside the slider, which still follows it and stops at the maximum.
    Drag({560, 360}, {1200, 100}, 4);
    EXPECT_EQ(Find<Slider>("Volume").GetValue(), 20);
}

TEST_F(PointerTest, ADropdownAtTheBottomOpensUpwardsAndReportsTheChoice)
{
    Show(R"(Level:
    RectTransform: {anchor: Bottom, size: [200, 50]}
    Dropdown: {caption: Caption, list: List, item: Item, options: [Saloon, Arctic]}
    children:
      Caption: {Text: {}}
      List:
        active: false
        RectTransform: {anchor: BottomEdge}
        children:
          Viewport:
            children:
              Rows:
                ColumnLayout: {}
                children: {Item: {active: false, RectTransform: {size: [0, 40]}, Toggle: {}, Text: {}}})");
    Dropdown& level = Find<Dropdown>("Level");
    std::vector<int> changes;
    level.mOnValueChanged.Add(Unowned([&](int index) { changes.push_back(index); }));
    // The second round chooses Arctic again, which closes the list but reports no change, so
    // changes holds a single 1.
    for (int round = 0; round < 2; ++round) {
        Tap("Level");
        // Level takes up the lowest 50 pixels, which leaves no room below it. The list stands 6
        // above it and is as tall as its two rows of 40.
        EXPECT_TRUE(IsAt(RectOf("List"), {{540, 56}, {200, 80}}));
        Tap("Option1");
        EXPECT_FALSE(level.IsOpen());
    }
    EXPECT_EQ(changes, std::vector{1});
    EXPECT_EQ(Find<Text>("Caption").GetText(), "Arctic");
}

TEST_F(PointerTest, TheProbeListsOnlyWhatCanBeSeen)
{
    // A button that can't be used is still listed, with its label's text as shown. Away lies a
    // full window width to the right, and Cut, 10 wide like its Mask, is moved 20 and so clear of
    // it.
    Show(R"(Go: {Button: {interactable: false}, children: {Label: {Text: {text: Play, upper: true}}}}
  Faded: {CanvasGroup: {alpha: 0}, Text: {text: faded}}
  Away: {RectTransform: {offset: [1280, 0]}, Text: {text: away}}
  Clip: {Mask: {}, RectTransform: {size: 10}, children: {Cut: {RectTransform: {offset: 20}, Text: {text: cut}}}})");
    const std::vector<UiElement> elements = probe.Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].kind, UiKind::Button);
    EXPECT_EQ(elements[0].text, "PLAY");
    EXPECT_FALSE(elements[0].interactable);
    for (const char* name : {"Faded", "Away", "Cut"})
        EXPECT_FALSE(probe.IsVisible(*world.Find(name))) << name;
}

} // namespace
} // namespace engine
