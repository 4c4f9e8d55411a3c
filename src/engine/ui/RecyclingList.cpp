/*
 * Shows a vertical list whose rows have cell objects only while they are in view. Reloading asks
 * the source for the row count and heights and turns them into a table of tops, measured down from
 * the content's upper edge. When the view scrolls, Arrange searches that table for the visible
 * range, makes spares of the cells outside it and has the source fill the rows that lack one. The
 * source does so through TakeCell, which learns its row from mRowBeingFilled.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(RecyclingList)

void RecyclingList::SetSource(RecyclingListSource* source)
{
    mSource = source;
    Reload();
}

void RecyclingList::Reload()
{
    // With no rows, going to the top fills no cell from the old data.
    mRows.clear();
    Scroll().SetOffset({});
    ReloadKeepingPosition();
}

void RecyclingList::ReloadKeepingPosition()
{
    // Frees the shown cells too, since a row number may now stand for other data; Arrange then
    // fills them afresh.
    for (std::size_t i = 0; i < mCells.size(); ++i)
        Recycle(mCells[i]);
    mRows.clear();
    float top = mPadding.top;
    for (int index = 0, count = mSource ? mSource->GetNumberOfCells(*this) : 0; index < count; ++index) {
        mRows.push_back({top, mSource->GetCellViewSize(*this, index)});
        top += mRows.back().height + mSpacing;
    }
    // The loop also adds a gap after the last row, which is taken off here. With padding 10,
    // spacing 8 and two rows of 50, the tops are 10 and 68, and the height is 126 - 8 + 10 = 128.
    Scroll().mContent->SetHeight(top - (mRows.empty() ? 0 : mSpacing) + mPadding.bottom);
    Arrange();
}

// Call it only from within GetCellView: at other times the row is -1 and the lookup in Place
// throws.
SceneObject& RecyclingList::TakeCell(const SceneObject& cellTemplate)
{
    auto cell = std::ranges::find_if(
        mCells, [&](const Cell& held) { return held.row < 0 && held.original == &cellTemplate && held.object; });
    if (cell == mCells.end()) {
        const Ref<SceneObject> copy = Instantiate(&cellTemplate, &Scroll().mContent->Object());
        cell = mCells.insert(mCells.end(), {copy, &cellTemplate});
    }
    cell->row = mRowBeingFilled;
    SceneObject& object = *cell->object;
    Place(object, mRowBeingFilled);
    object.SetActive(true);
    return object;
}

Ref<SceneObject> RecyclingList::CellAt(int dataIndex) const
{
    // Spare cells hold row -1, so a negative index would find one of them without the check below.
    const auto cell = std::ranges::find(mCells, dataIndex, &Cell::row);
    return dataIndex >= 0 && cell != mCells.end() ? cell->object : nullptr;
}

float RecyclingList::OffsetOf(int dataIndex) const
{
    if (mRows.empty())
        return 0;
    return std::min(mRows[std::clamp(dataIndex, 0, Count() - 1)].top - mPadding.top, Scroll().Range().y);
}

void RecyclingList::Validate() const
{
    if (!GetComponent<ScrollView>())
        throw DataError("a RecyclingList needs a ScrollView on its object");
}

void RecyclingList::OnCreate()
{
    Arranger::OnCreate();
    Scroll().OnValueChanged.Add(this, [this](Vec2) { Arrange(); });
}

void RecyclingList::Arrange()
{
    // Filling a cell may scroll or resize the list and so lead back here; a pass under way is not
    // entered again.
    if (!mSource || !IsActiveAndEnabled() || mRowBeingFilled >= 0)
        return;
    const float top = Scroll().Offset().y;
    const float bottom = top + Scroll().Viewport().Height();
    const auto count = [this](auto isBefore) {
        return int(std::ranges::partition_point(mRows, isBefore) - mRows.begin());
    };
    // A row that ends exactly at the view's upper edge counts as out of view, as does one that
    // starts exactly at the lower edge.
    const int first = count([top](const Row& row) { return row.top + row.height <= top; });
    const int end = count([bottom](const Row& row) { return row.top < bottom; });

    // Recycling comes before filling, so that TakeCell can reuse the cells that have just left.
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].row < first || mCells[i].row >= end)
            Recycle(mCells[i]);
    }
    for (int index = first; index < std::min(end, Count()); ++index) {
        if (const Ref<SceneObject> shown = CellAt(index)) {
            Place(*shown, index);
        } else {
            mRowBeingFilled = index;
            Guarded(Name(), [&] { mSource->GetCellView(*this, index); });
            mRowBeingFilled = -1;
        }
    }
}

void RecyclingList::Place(SceneObject& cell, int dataIndex)
{
    const Row& row = mRows.at(dataIndex);
    const Rect content = Scroll().mContent->LocalRect();
    // Tops grow downwards while y points up, hence the subtraction from the content's upper edge.
    RectTransform::Of(cell).DriveRect({{content.min.x + mPadding.left, content.Max().y - row.top - row.height},
                                       {content.size.x - mPadding.Total().x, row.height}});
}

void RecyclingList::Recycle(Cell& cell)
{
    if (std::exchange(cell.row, -1) >= 0 && cell.object)
        cell.object->SetActive(false);
}

} // namespace engine
