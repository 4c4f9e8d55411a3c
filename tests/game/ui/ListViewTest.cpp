/*
 * Runs the pooled and the non-pooled list adapters on a test screen and checks which cells exist,
 * where they sit and where scrolling comes to rest. Numbers is both data source and log: an
 * adapter asks it for the count, the template and the text of a cell, and it records fills and
 * viewed indices. Each filled cell shows its index, so tests find cells by text. The count is set
 * before an adapter is initialised or asked to refresh.
 */
#include "game/ui/MenuUiTest.h"
#include "game/ui/lists/GridListItemSelector.h"
#include "game/ui/lists/ListViewAdapter.h"
#include "game/ui/lists/NonPoolingListViewAdapter.h"

namespace game {
namespace {

struct Numbers final : Tracked, IListViewContentController, IListViewContentViewStatusController {
    int getNumberOfItemsToDisplay() override { return count; }
    Ref<SceneObject> getPrefabForListItem() override { return World::Current().Assets().LoadTemplate("cell"); }
    void updateListItemButton(SceneObject&) override {}
    void updateViewedStatus(int index) override { viewed.push_back(index); }
    void updateListItemData(int index, SceneObject& item) override
    {
        item.GetComponent<Text>()->SetText(std::to_string(index));
        ++fills;
    }

    int count = 0;
    int fills = 0;
    std::vector<int> viewed;
};

class ListViews : public MenuUiTest {
protected:
    ListViews() { assets.Add("cell", "{RectTransform: {size: [140, 140]}, Text: {}, Button: {}}"); }

    /// In the middle of the screen. The grid has five columns of 140 with gaps of 12.
    template <class Adapter>
    Adapter& ShowList(const std::string& kind, int count)
    {
        Show("List: {extends: " + kind + ", RectTransform: {size: [780, 400]}}");
        numbers.count = count;
        auto& adapter = Find<Adapter>("Content");
        adapter.setContentController(&numbers);
        adapter.initialize();
        Settle();
        return adapter;
    }

    std::vector<Ref<Text>> Cells() { return world.Find("List")->GetComponentsInChildren<Text>(); }
    Vec2 Scrolled() { return Find<ScrollView>("List").Offset(); }
    Rect CellShowing(int index)
    {
        for (const Ref<Text>& cell : Cells()) {
            if (cell->GetText() == std::to_string(index))
                return cell->GetRect().ScreenRect();
        }
        // An empty rectangle means that no cell shows the index, so a position check fails without
        // a crash.
        return {};
    }

    Numbers numbers;
};

TEST_F(ListViews, ALongGridKeepsCellsNearTheViewAndItsLastRowCanBeReached)
{
    const auto& adapter = ShowList<ListViewAdapter>("ui/pooled_grid", 130);
    EXPECT_EQ(adapter.MAX_ITEMS_TO_DISPLAY, 135);
    // Four rows of five. The view is 400 high and a row takes 140 + 12 = 152, so most of the 130
    // items get no cell yet.
    EXPECT_EQ(numbers.fills, 20);
    // The columns take 5 * 140 + 4 * 12 = 748 of the list's 780. The list starts at 640 - 390 =
    // 250, and half of the 32 left over puts the first cell at 266.
    EXPECT_TRUE(IsAt(CellShowing(0), {{266, 408}, {140, 140}}));

    for (int swipe = 0; swipe < 12; ++swipe) {
        Drag({640, 180}, {640, 540}, 12);
        EXPECT_LE(Cells().size(), 26u);
    }
    RunFor(4);
    // 129 is in the fifth column, at 266 + 4 * 152 = 874.
    EXPECT_TRUE(IsAt(CellShowing(129), {{874, 172}, {140, 140}}));
    EXPECT_FALSE(Sees("0"));
    EXPECT_LE(world.Find("PooledObjects")->ChildCount(), 26);
}

TEST_F(ListViews, AGridSnapsToARowWhenADragOnACellEnds)
{
    ShowList<ListViewAdapter>("ui/pooled_grid", 130);
    Send(InputEvent::Kind::PointerDown, {640, 200});
    for (const float y : {220, 300, 400})
        Send(InputEvent::Kind::PointerMove, {640, y});
    Settle();
    EXPECT_GT(Scrolled().y, 170);
    Send(InputEvent::Kind::PointerUp, {640, 400});
    Settle();
    // One row is 152. The drag of 200 left the offset nearer to one row than to two, which would
    // be 304.
    EXPECT_NEAR(Scrolled().y, 152, 0.1);
}

TEST_F(ListViews, AGridFollowsItsDataDownToNothing)
{
    auto& adapter = ShowList<ListViewAdapter>("ui/pooled_grid", 130);
    adapter.CenterAtIndex(52, false);
    Settle();
    // Index 52 is in row 10, and 10 * 152 = 1520.
    EXPECT_NEAR(Scrolled().y, 1520, 0.1);
    adapter.refreshListInPlace();
    Settle();
    EXPECT_NEAR(Scrolled().y, 1520, 0.1);

    for (const int count : {12, 0}) {
        numbers.count = count;
        adapter.refreshListInPlace();
        Settle();
        EXPECT_EQ(std::ssize(Cells()), count);
    }
}

TEST_F(ListViews, AShortListReportsWhatIsLookedAtAndKeepsItsCellsWhileTheCountHolds)
{
    auto& adapter = ShowList<NonPoolingListViewAdapter>("ui/card_row", 20);
    adapter.CenterAtIndex(10, false);
    Settle();
    // The jump to 10 adds one report, not one for each card that was passed.
    EXPECT_THAT(numbers.viewed, ElementsAre(0, 7));
    adapter.CenterAtIndex(10, true);
    Settle();
    EXPECT_NEAR(CellShowing(10).Center().x, 640, 0.1);

    const Ref<SceneObject> first = adapter.GetListItem(0);
    adapter.repopulateItems();
    Step();
    // The reference turns false when its object is destroyed, so this shows that the same cell was
    // kept and not replaced by an equal one.
    EXPECT_TRUE(first);
    EXPECT_FALSE(adapter.GetListItem(20));

    numbers.count = 0;
    adapter.repopulateItems();
    Step();
    EXPECT_FALSE(first);
}

TEST_F(ListViews, AGridTakesAsManyColumnsAsFit)
{
    Show("Grid: {RectTransform: {size: [1000, 10]}, GridLayout: {cellSize: 300, spacing: 20}, "
         "SizeFitter: {height: true}, DynamicGridSize: {}}");
    // Three columns need 3 * 300 + 2 * 20 = 940, and a fourth would need 1260. A width too small
    // for one cell still gives one column.
    EXPECT_EQ(Find<GridLayout>("Grid").mCount, 3);
    Find<RectTransform>("Grid").SetWidth(100);
    EXPECT_EQ(Find<GridLayout>("Grid").mCount, 1);
}

} // namespace
} // namespace game
