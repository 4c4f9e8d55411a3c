/*
 * Tracks which entries a scroll view shows and scrolls to a requested one. `UpdateWindow` leaves
 * the indices for the adapter to read, and a subclass finds them in `FindWindow`.
 * `centerItemAtIndex` just records a request; `OnUpdate` carries it out once the content has a
 * size, and keeps it pending while `Center` returns false. `Init` must come first, as the rest
 * reaches the list through `listViewAdapter` and `scrollRect`.
 */
#include "game/ui/lists/ListViewItemSelector.h"

namespace game {
namespace {

/// Content shorter than this has not been laid out yet.
constexpr float kLeastContentLength = 0.1f;

} // namespace

REGISTER_COMPONENT(HorizontalListItemSelector)
REGISTER_COMPONENT(VerticalListItemSelector)

void ListViewItemSelector::Init()
{
    listViewAdapter = GetComponent<IListViewAdapter>();
    scrollRect = listViewAdapter->getScrollRect();
}

void ListViewItemSelector::centerItemAtIndex(int indexToCenter, bool aCenterInViewport)
{
    indexToCenterOn = indexToCenter;
    centerInViewport = aCenterInViewport;
    centerOnNextValidUpdate = true;
}

void ListViewItemSelector::UpdateWindow()
{
    if (!scrollRect)
        return;
    if (const int count = listViewAdapter->NumberOfItemsToDisplay(); count > 0) {
        FindWindow(count);
        // `FindWindow` may run past either end, so the range is cut to the list here.
        _currentMaxVisibleIndex = std::clamp(_currentMaxVisibleIndex, 0, count - 1);
        _currentMinVisibleIndex = std::clamp(_currentMinVisibleIndex, 0, count - 1);
    } else {
        _currentClosestIndex = 0;
        _currentMinVisibleIndex = _currentMaxVisibleIndex = -1;
    }
}

void ListViewItemSelector::OnUpdate()
{
    if (!scrollRect)
        return;
    UpdateWindow();
    if (!centerOnNextValidUpdate)
        return Settle();
    ForceLayout();
    if (listViewAdapter->TotalContentSize()[mAxis] > kLeastContentLength && Center())
        centerOnNextValidUpdate = false;
}

float ListViewItemSelector::Scrolled() const
{
    return std::clamp(scrollRect->Offset()[mAxis], 0.0f, ContentDelta());
}

void ListViewItemSelector::ScrollTo(float distance)
{
    Vec2 offset = scrollRect->Offset();
    offset[mAxis] = std::clamp(distance, 0.0f, ContentDelta());
    scrollRect->SetOffset(offset);
}

void LineListItemSelector::Init()
{
    ListViewItemSelector::Init();
    // Makes the list open at `indexToCenterOn`, as if that had been requested.
    centerOnNextValidUpdate = true;
}

float LineListItemSelector::Spacing() const
{
    const Ref<LineLayout> layout = GetComponent<LineLayout>();
    return layout ? layout->mSpacing : 0;
}

int LineListItemSelector::VisibleCells() const
{
    return CellLength() > 0 ? int(std::ceil(ViewportLength() / CellLength())) : 0;
}

int LineListItemSelector::FindClosestIndexToCurrentNormalizedPosition(int count) const
{
    const float scrolled = Scrolled();
    // Walks the entries until one ends beyond the offset. Lengths of 100 and 200 with gaps of 10
    // end at 110 and 320, so an offset of 150 falls in entry 1; the last entry takes whatever is
    // left.
    if (VariableHeightItems) {
        int index = 0;
        for (float end = 0; index < count - 1; ++index) {
            end += listViewAdapter->GetCellSizeAtIndex(index)[mAxis] + Spacing();
            if (scrolled < end)
                break;
        }
        return index;
    }
    const float step = CellLength() + Spacing();
    return step > 0 ? std::min(int(std::lround(scrolled / step)), count - 1) : 0;
}

void LineListItemSelector::FindWindow(int count)
{
    const int visibleCells = VisibleCells();
    _currentClosestIndex = FindClosestIndexToCurrentNormalizedPosition(count);
    _currentMaxVisibleIndex = std::min(_currentClosestIndex + visibleCells, count - 1);
    // Near the end the window reaches further back to stay full. With 20 entries and 5 visible,
    // closest 4 gives 3 to 9, while closest 18 gives 14 to 19.
    _currentMinVisibleIndex = std::min(_currentClosestIndex - 1, _currentMaxVisibleIndex - visibleCells);
}

bool LineListItemSelector::Center()
{
    const int visibleCells = VisibleCells();
    // Cells without a length can't be placed yet; false makes `OnUpdate` try again next frame.
    if (visibleCells < 1)
        return false;
    const float step = CellLength() + Spacing();
    if (centerInViewport) {
        const Ref<LineLayout> layout = GetComponent<LineLayout>();
        const float padding = !layout ? 0 : IsHorizontal() ? layout->mPadding.left : layout->mPadding.top;
        // For entry 5, cells of 100, gaps of 10 and a viewport of 400, without padding, this is
        // 550 - 150 = 400. The cell's middle and the viewport's are then both at 600.
        ScrollTo(padding + step * float(indexToCenterOn) - (ViewportLength() - CellLength()) / 2);
    } else {
        const int visibleOffsetToBeCentered = visibleCells / 2;
        ScrollTo(step * float(indexToCenterOn - visibleOffsetToBeCentered));
    }
    return true;
}

} // namespace game
