/*
 * Works out which lines of a grid are in view and brings the scroll view to rest on a line. Here
 * `_currentClosestIndex` counts lines, while the minimum and maximum visible indices count
 * entries, and `ElementsPerLine` converts between them. The base's `OnUpdate` calls `FindWindow`
 * first, then either `Center` for a pending request or `Settle`, which snaps once a drag or fling
 * has died down. Both move through `setTargetToLerpTo`.
 */
#include "game/ui/lists/GridListItemSelector.h"

namespace game {

REGISTER_COMPONENT(HorizontalGridListItemSelector)
REGISTER_COMPONENT(VerticalGridListItemSelector)

void GridListItemSelector::Init()
{
    ListViewItemSelector::Init();
    gridLayoutGroup = GetComponent<GridLayout>();
    gridLayoutGroup->GetRect().OnResized.Add(this, &GridListItemSelector::OnResized);
    resetToFirstColumn();
}

void GridListItemSelector::OnResized()
{
    centerOnNextValidUpdate |= centerOnTransformDimensionChange;
}

void GridListItemSelector::resetToFirstColumn()
{
    _currentClosestIndex = 0;
    mMove.Kill();
    if (scrollRect)
        ScrollTo(0);
}

float GridListItemSelector::LineStep() const
{
    return std::max((gridLayoutGroup->mCellSize + gridLayoutGroup->mSpacing)[mAxis], 1.0f);
}

int GridListItemSelector::ElementsPerLine() const
{
    const GridLayout& grid = *gridLayoutGroup;
    const int fixedCount = std::max(grid.mCount, 1);
    if (grid.mConstraint == (IsHorizontal() ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount))
        return fixedCount;
    // The constraint fixes the number of lines here, so the entries are shared out and rounded up:
    // 10 entries over 4 columns, scrolling sideways, give 3 to a column.
    if (grid.mConstraint != GridConstraint::Flexible)
        return std::max((listViewAdapter->NumberOfItemsToDisplay() + fixedCount - 1) / fixedCount, 1);

    // A flexible grid fills rows, so in one that scrolls sideways a column holds no run of entries.
    if (IsHorizontal())
        return std::max(listViewAdapter->NumberOfItemsToDisplay(), 1);
    // The last cell has no gap after it, hence the added spacing: a width of 430 with cells of 100
    // and gaps of 10 gives 440 / 110 = 4. The 0.001 saves a cell when rounding leaves the quotient
    // just under a whole number.
    const float room = grid.GetRect().Width() - grid.mPadding.Total().x + grid.mSpacing.x;
    return std::max(int(room / std::max(grid.mCellSize.x + grid.mSpacing.x, 1.0f) + 0.001f), 1);
}

void GridListItemSelector::FindWindow(int count)
{
    const int perLine = ElementsPerLine();
    const int lines = (count + perLine - 1) / perLine;
    const int visibleCells = int(std::ceil(ViewportLength() / std::max(gridLayoutGroup->mCellSize[mAxis], 1.0f))) + 1;
    _currentClosestIndex = std::min(int(std::lround(Scrolled() / LineStep())), lines - 1);
    _currentMaxVisibleIndex = perLine * (visibleCells + _currentClosestIndex) - 1;
    _currentMinVisibleIndex = _currentMaxVisibleIndex - perLine * (visibleCells + 1);
}

bool GridListItemSelector::Center()
{
    setTargetToLerpTo(indexToCenterOn / ElementsPerLine(), centerTime);
    return true;
}

void GridListItemSelector::Settle()
{
    // A drag that begins between two cells reaches only the scroll view.
    if (scrollRect->IsDragging())
        mMove.Kill();
    // The flag remembers motion until the list is at rest, so that one snap follows it and not one
    // every frame.
    if (scrollRect->IsDragging() || glm::length(scrollRect->Velocity()) > minSpeed)
        _wasAboveSpeedThreshold = true;
    else if (!_dragging && std::exchange(_wasAboveSpeedThreshold, false) && !mMove.IsRunning())
        setTargetToLerpTo(_currentClosestIndex, snapTime);
}

float GridListItemSelector::FindClosestTargetToCurrentClosestIndex() const
{
    // Near the end it goes all the way, or the last line could never be seen whole.
    const float target = LineStep() * float(_currentClosestIndex);
    return _currentClosestIndex > 0 && target + LineStep() / 2 > ContentDelta() ? ContentDelta() : target;
}

void GridListItemSelector::setTargetToLerpTo(int line, float seconds)
{
    const bool endsBeforeSecondLine = line == 0 && !centerOnNextValidUpdate && Scrolled() > ContentDelta() / 2;
    _currentClosestIndex = line;
    const float target = endsBeforeSecondLine ? ContentDelta() : FindClosestTargetToCurrentClosestIndex();
    mMove.Kill();
    if (seconds <= 0 || target == scrollRect->Offset()[mAxis])
        return ScrollTo(target);
    const auto scroll = [this](float distance) { ScrollTo(distance); };
    mMove = TweenValue(*this, Scrolled(), target, seconds, scroll).Ease(Ease::OutExpo).Target(*scrollRect);
}

void GridListItemSelector::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
    KillTweens(scrollRect);
}

void GridListItemSelector::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
    // A fling is left to slow down first; either way `Settle` does the snapping.
    _wasAboveSpeedThreshold = true;
}

} // namespace game
