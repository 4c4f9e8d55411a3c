/*
 * Keeps one live cell for each entry, so cells are never reused for other entries. `initialize`
 * clears the old cells, measures the template, fills a new cell per entry and then picks a
 * selector and scrolls to entry 0. From then on each update lets the selector recompute its
 * indices, and a change of the closest index is passed on to the content controller.
 */
#include "game/ui/lists/NonPoolingListViewAdapter.h"

#include "game/app/BF_Logger.h"
#include "game/ui/lists/ListViewItemSelector.h"

namespace game {

REGISTER_COMPONENT(NonPoolingListViewAdapter)

void NonPoolingListViewAdapter::initialize()
{
    CleanupList();
    const Ref<SceneObject> cellTemplate = contentController ? contentController->getPrefabForListItem() : nullptr;
    if (cellTemplate)
        MeasureCell(*cellTemplate);

    const int count = NumberOfItemsToDisplay();
    if (count == 0) {
        BF_Logger::LogWarning("NonPoolingListViewAdapter:initialize|NonPoolingListViewAdapter initialized before "
                              "content controller had content");
    }
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> cell = listItems.emplace_back(Instantiate(&*cellTemplate, &Object()));
        cell->SetName(fmt::format("ListItem_{}", index));
        FillCell(index, *cell);
    }
    ChooseSelector();
    CenterAtIndex(0, false);
}

void NonPoolingListViewAdapter::repopulateItems()
{
    // A different count, say 5 cells for 6 entries, rebuilds everything and so returns to the
    // start. Equal counts keep the cell objects and leave the scroll position alone.
    if (NumberOfItemsToDisplay() != std::ssize(listItems))
        return initialize();
    for (int index = 0; index < std::ssize(listItems); ++index)
        FillCell(index, *listItems[index]);
}

void NonPoolingListViewAdapter::updateButtonState()
{
    for (const Ref<SceneObject>& cell : listItems) {
        if (cell && contentController)
            contentController->updateListItemButton(*cell);
    }
}

Ref<SceneObject> NonPoolingListViewAdapter::GetListItem(int aIndex) const
{
    // An index of -1, which the selectors use for an empty list, also ends up here as an empty
    // result.
    return aIndex >= 0 && aIndex < std::ssize(listItems) ? listItems[aIndex] : nullptr;
}

void NonPoolingListViewAdapter::CleanupList()
{
    // The member is emptied before the first cell is touched, so code that runs during the loop
    // finds an empty list, not one with dying cells.
    for (const Ref<SceneObject>& cell : std::exchange(listItems, {})) {
        if (cell && !cell->IsBeingDestroyed()) {
            cell->SetActive(false);
            Destroy(cell);
        }
    }
}

void NonPoolingListViewAdapter::OnUpdate()
{
    if (!listViewItemSelector || listItems.empty())
        return;
    listViewItemSelector->UpdateWindow();
    const int closest = listViewItemSelector->currentClosestIndex();
    // `lastUpdatesIndex` starts at -1, so a first closest index of 0 counts as a change and is
    // reported. Later updates stay silent until the index moves.
    if (closest == lastUpdatesIndex)
        return;
    BF_Logger::LogDebug("NonPoolingListViewAdapter: the closest index went from {} to {}", lastUpdatesIndex, closest);
    lastUpdatesIndex = closest;
    // The cast gives null both when there is no content controller and when it does not track
    // viewed entries, so one test covers both.
    if (auto* watcher = dynamic_cast<IListViewContentViewStatusController*>(contentController.Get()))
        watcher->updateViewedStatus(closest);
}

} // namespace game
