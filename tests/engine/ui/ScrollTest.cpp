/*
 * Drags and wheel turns move tall content behind a small masked view, and time is then run on to
 * see where it comes to rest. The offset is 0 at the top and grows as the content moves up. A
 * RecyclingList on the same view asks its source for rows by index, and the last test follows
 * which rows it makes.
 */
#include "support/UiTest.h"

namespace engine {
namespace {

class ScrollTest : public UiTest {
protected:
    /// A view of 200 x 200 in the middle of the window, onto content that is 1200 tall.
    ScrollView& ShowView(const std::string& more = "RectTransform: {size: 200}")
    {
        Show(fmt::format(R"(View:
    {}
    ScrollView: {{content: Content}}
    Mask: {{}}
    children:
      Content: {{RectTransform: {{anchor: TopEdge, size: [0, 1200]}}, Button: {{}}}})",
                         more));
        return Find<ScrollView>("View");
    }
};

TEST_F(ScrollTest, AFlingCoastsToRestAndIsNoClick)
{
    ScrollView& view = ShowView();
    bool clicked = false;
    Find<Button>("Content").mOnClick.Add(Unowned([&] { clicked = true; }));
    // The drag starts on the content's own button, so scrolling has to take the press away from
    // it.
    Drag({640, 280}, {640, 380}, 5);
    EXPECT_GE(view.Offset().y, 100);
    EXPECT_GT(view.Velocity().y, 500);
    RunFor(4);
    EXPECT_GT(view.Offset().y, 300);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_FALSE(clicked);
}

TEST_F(ScrollTest, ItSpringsBackAndNeverRestsPastAnEnd)
{
    ScrollView& view = ShowView();
    // Pulling down at the top drags the content past its end, hence the offset below 0.
    Drag({640, 440}, {640, 280}, 4);
    EXPECT_LT(view.Offset().y, 0);
    RunFor(1.5);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-5);

    Send(InputEvent::Kind::Wheel, {0, -2});
    RunFor(1);
    EXPECT_NEAR(view.Offset().y, 180, 0.01);

    view.SetVerticalPosition(0);
    // The bottom is at 1200 - 200 = 1000. Once the content shrinks to 500 that offset is out of
    // range, and the view settles at 300.
    EXPECT_NEAR(view.Offset().y, 1000, 0.01);
    view.mContent->SetHeight(500);
    Step();
    EXPECT_NEAR(view.Offset().y, 300, 0.01);
}

/// Rows that are 40 and 90 tall in turn, each named for its index.
class Numbers final : public Tracked, public RecyclingListSource {
public:
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int index) override { return index % 2 == 0 ? 40 : 90; }
    void GetCellView(RecyclingList& list, int index) override
    {
        // After the count drops, the list must not ask for a row of the old, longer source.
        EXPECT_LT(index, count);
        list.TakeCell(*row).SetName(fmt::format("Row{}", index));
    }

    int count = 1000;
    Ref<SceneObject> row;
};

TEST_F(ScrollTest, ARecyclingListMakesOnlyTheRowsInView)
{
    ScrollView& view = ShowView("RectTransform: {size: 200}\n    RecyclingList: {spacing: 10}");
    RecyclingList& list = Find<RecyclingList>("View");
    Numbers numbers;
    numbers.row = Spawn("{active: false, Image: {}}");
    list.SetSource(&numbers);
    // Two rows and their gaps take 40 + 10 + 90 + 10 = 150, and the last row has no gap after it.
    EXPECT_FLOAT_EQ(view.mContent->Height(), 500 * 150 - 10);

    list.JumpTo(501);
    EXPECT_FALSE(list.CellAt(500));
    // The view's top is at 460, so the 90 tall row starts at 370 and the next one, after the gap,
    // at 320.
    EXPECT_TRUE(IsAt(RectOf("Row501"), {{540, 370}, {200, 90}}));
    EXPECT_TRUE(IsAt(RectOf("Row502"), {{540, 320}, {200, 40}}));
    EXPECT_LE(view.mContent->Object().ChildCount(), 4);

    numbers.count = 4;
    list.ReloadKeepingPosition();
    Step();
    // Four rows are 290 tall, so the old position is past the end and the last row comes to rest
    // on the view's bottom edge at 260.
    EXPECT_TRUE(IsAt(RectOf("Row3"), {{540, 260}, {200, 90}}));
    numbers.count = 0;
    list.Reload();
    Step();
    EXPECT_FALSE(view.mContent->Object().GetComponentInChildren<Image>());
}

} // namespace
} // namespace engine
