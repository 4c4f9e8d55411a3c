/*
 * Shows a long list with pooled cells for the part near the view. `initialize` takes the template
 * from the content controller, measures it and makes the placeholders. From then on
 * `FollowWindow`, once a frame, asks the selector for the range of entries, returns the cells
 * outside it to the pool and lays cells over the placeholders inside it. `refreshListInPlace`
 * switches placeholders on or off and raises `refreshNeeded`, so cells in view get their new data
 * in the next `FollowWindow`.
 */
#include "game/ui/lists/ListViewAdapter.h"

#include "engine/ui/Text.h"
#include "game/app/BF_Logger.h"
#include "game/ui/lists/ListViewItemSelector.h"

namespace game {
namespace {

constexpr int kSparePlaceholders = 5;

/// In the viewport's space, which holds even while a dialog around the list is scaled to nothing.
void PlaceOver(SceneObject& cell, RectTransform& placeholder)
{
    const Rect place = placeholder.LocalRect();
    const Vec3 origin = placeholder.Object().Parent()->LocalPosition() + placeholder.Object().LocalPosition();
    RectTransform& rect = RectTransform::Of(cell);
    rect.DriveSize(place.size.x, place.size.y);
    // Content at -200, a placeholder at 300 in it and a rectangle that starts at -50 and is 100
    // long put a cell with a central pivot at -200 + 300 - 50 + 50 = 100.
    cell.SetLocalPosition(origin + Vec3(place.min + place.size * rect.Pivot(), 0));
}

} // namespace

REGISTER_COMPONENT(ListViewAdapter)

void ListViewAdapter::OnCreate()
{
    // After the scroll view has moved, so that the cells never trail it by a frame.
    Object().GetWorld().On(FramePhase::Effects).Add(this, [this] { Guarded(Name(), [this] { FollowWindow(); }); });
}

void ListViewAdapter::initialize()
{
    const Ref<SceneObject> cellTemplate = contentController ? contentController->getPrefabForListItem() : nullptr;
    // A set `listItemPool` marks the list as initialised. Without a controller or template nothing
    // is set, so a later call can still succeed.
    if (listItemPool || !cellTemplate)
        return;
    listItemPool = GetComponent<ObjectPoolScript>();
    listItemPool->pooledObject = cellTemplate;
    listItemPool->initialize();

    MeasureCell(*cellTemplate);
    if (const Ref<LayoutElement> element = cellTemplate->GetComponent<LayoutElement>())
        mMinCellSize = element->MinSize();
    AddPlaceholders();
    ChooseSelector();
    refreshListInPlace();
}

void ListViewAdapter::AddPlaceholders()
{
    for (int index = int(placeholders.size()); index < MAX_ITEMS_TO_DISPLAY; ++index) {
        const Ref<SceneObject> object = Instantiate(emptyPrefab.Get(), &Object());
        object->SetName(fmt::format("Placeholder_{}", index));
        if (const Ref<Text> label = object->GetComponentInChildren<Text>())
            label->SetText(std::to_string(index));
        const Ref<LayoutElement> placeholder = object->GetComponent<LayoutElement>();
        placeholder->SetMinSize(mMinCellSize);
        placeholder->SetPreferredSize(SingleCellSize());
        placeholders.push_back({placeholder});
    }
}

int ListViewAdapter::NumberOfItemsToDisplay()
{
    const int count = IListViewAdapter::NumberOfItemsToDisplay();
    // Before `initialize` there is no measured size to give new placeholders, so growth waits for
    // the pool.
    if (listItemPool && count > MAX_ITEMS_TO_DISPLAY) {
        BF_Logger::LogAppTrace("ListViewAdapter:NumberOfItemsToDisplay|ListViewAdapter only has allocated for {} items "
                               "but contentController has {} : Attempt to expand to {}",
                               MAX_ITEMS_TO_DISPLAY, count, count + kSparePlaceholders);
        // 130 entries against 125 placeholders raise the limit to 135, and `AddPlaceholders` makes
        // just the 10 that are missing.
        MAX_ITEMS_TO_DISPLAY = count + kSparePlaceholders;
        AddPlaceholders();
    }
    return count;
}

void ListViewAdapter::refreshListInPlace()
{
    refreshNeeded = true;
    // Asked before the loop, since this call can lengthen `placeholders`.
    const int count = NumberOfItemsToDisplay();
    for (int index = 0; index < std::ssize(placeholders); ++index)
        placeholders[index].placeholder->Object().SetActive(index < count);
}

void ListViewAdapter::repopulateItems()
{
    CenterAtIndex(0, false);
    refreshListInPlace();
}

void ListViewAdapter::updateButtonState()
{
    for (const Slot& slot : placeholders) {
        if (slot.cell && contentController)
            contentController->updateListItemButton(*slot.cell);
    }
}

void ListViewAdapter::SetItemSize(int aIndex, Vec2 size)
{
    placeholders.at(aIndex).placeholder->SetPreferredSize(size);
}

void ListViewAdapter::ResetItemSizeToDefault()
{
    for (const Slot& slot : placeholders)
        slot.placeholder->SetPreferredSize(SingleCellSize());
}

Vec2 ListViewAdapter::GetCellSizeAtIndex(int index) const
{
    return placeholders.at(index).placeholder->GetRect().Size();
}

void ListViewAdapter::FollowWindow()
{
    if (!IsActiveAndEnabled() || !listViewItemSelector)
        return;
    ForceLayout();
    listViewItemSelector->UpdateWindow();
    const int first = listViewItemSelector->currentMinVisibleIndex();
    const int last = listViewItemSelector->currentMaxVisibleIndex();

    // Those that leave go first, so that those that enter can have their cells.
    for (int index = 0; index < std::ssize(placeholders); ++index) {
        if (placeholders[index].cell && (index < first || index > last))
            listItemPool->ReturnToPool(*std::exchange(placeholders[index].cell, nullptr));
    }
    // For an empty list both ends are -1: the loop above returns every cell and this one doesn't
    // run.
    for (int index = std::max(first, 0); index <= last; ++index)
        ShowCell(index);
    refreshNeeded = false;
}

void ListViewAdapter::ShowCell(int index)
{
    const bool isNew = !placeholders[index].cell;
    if (isNew)
        placeholders[index].cell = listItemPool->GetPooledObject();
    const Ref<SceneObject> cell = placeholders[index].cell;
    // The slot stays empty when the pool gives nothing, so the next frame tries again and still
    // treats the cell as new.
    if (!cell)
        return;
    cell->SetActive(true);
    PlaceOver(*cell, placeholders[index].placeholder->GetRect());
    // A cell already in view follows its placeholder each frame but is filled again only on a
    // refresh.
    if (isNew || refreshNeeded)
        FillCell(index, *cell);
}

} // namespace game
