#pragma once

#include "game/ui/lists/IListViewAdapter.h"

namespace game {

/// Follows a list's scroll position: which entry is at the start of the view, and which entries need real cells. It
/// sits beside the adapter.
class ListViewItemSelector : public Component {
public:
    /// Both -1 for an empty list.
    int currentMinVisibleIndex() const { return _currentMinVisibleIndex; }
    int currentMaxVisibleIndex() const { return _currentMaxVisibleIndex; }
    /// An entry of a list; a row or column of a grid.
    int currentClosestIndex() const { return _currentClosestIndex; }

    /// Carried out once the list has been laid out. Grids ignore `aCenterInViewport`.
    void centerItemAtIndex(int indexToCenter, bool aCenterInViewport);
    /// Brings the indices up to date with the scroll position now.
    void UpdateWindow();
    bool IsHorizontal() const { return mAxis == 0; }

protected:
    explicit ListViewItemSelector(int axis) : mAxis(axis) {}

    void OnStart() override { Init(); }
    virtual void Init();
    virtual void FindWindow(int count) = 0;
    /// False when it is too early.
    virtual bool Center() = 0;
    virtual void Settle() {}

    // Lengths are along the scrolling axis, in the list's units.
    float ViewportLength() const { return scrollRect->Viewport().Size()[mAxis]; }
    float ContentDelta() const { return scrollRect->Range()[mAxis]; }
    /// From the left, or the top.
    float Scrolled() const;
    void ScrollTo(float distance);

    int mAxis;
    Ref<ScrollView> scrollRect;
    Ref<IListViewAdapter> listViewAdapter;
    int _currentMinVisibleIndex = -1;
    int _currentMaxVisibleIndex = -1;
    int _currentClosestIndex = 0;
    bool centerOnNextValidUpdate = false;
    bool centerInViewport = false;
    int indexToCenterOn = 0;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(ListViewItemSelector, (Component), ())

/// For a row or column layout: one entry a line.
class LineListItemSelector : public ListViewItemSelector {
public:
    /// The cells differ in length, so each is measured.
    bool VariableHeightItems = false;

protected:
    using ListViewItemSelector::ListViewItemSelector;

private:
    void Init() override;
    void FindWindow(int count) override;
    bool Center() override;

    int FindClosestIndexToCurrentNormalizedPosition(int count) const;
    int VisibleCells() const;
    float CellLength() const { return listViewAdapter->SingleCellSize()[mAxis]; }
    float Spacing() const;
};
BOOST_DESCRIBE_STRUCT(LineListItemSelector, (ListViewItemSelector), (VariableHeightItems))

class HorizontalListItemSelector final : public LineListItemSelector {
public:
    HorizontalListItemSelector() : LineListItemSelector(0) {}
};
BOOST_DESCRIBE_STRUCT(HorizontalListItemSelector, (LineListItemSelector), ())

class VerticalListItemSelector final : public LineListItemSelector {
public:
    VerticalListItemSelector() : LineListItemSelector(1) {}
};
BOOST_DESCRIBE_STRUCT(VerticalListItemSelector, (LineListItemSelector), ())

} // namespace game
