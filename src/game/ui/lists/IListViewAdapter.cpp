/*
 * Gives an adapter its link to the scroll view, the content controller and the selector. A
 * subclass measures its template with `MeasureCell`, picks a selector with `ChooseSelector` and
 * fills cells through `FillCell`, which needs a content controller. Centring requests go on to the
 * selector and are dropped while none is chosen.
 */
#include "game/ui/lists/IListViewAdapter.h"

#include "game/ui/lists/ListViewItemSelector.h"

namespace game {

void IListViewAdapter::CenterAtIndex(int aIndex, bool aCenterInViewport)
{
    if (listViewItemSelector)
        listViewItemSelector->centerItemAtIndex(aIndex, aCenterInViewport);
}

ScrollView* IListViewAdapter::getScrollRect() const
{
    return scrollView ? scrollView.Get() : Object().GetComponentInParent<ScrollView>().Get();
}

int IListViewAdapter::NumberOfItemsToDisplay()
{
    return contentController ? std::max(contentController->getNumberOfItemsToDisplay(), 0) : 0;
}

void IListViewAdapter::MeasureCell(SceneObject& cellTemplate)
{
    const Ref<LayoutElement> element = cellTemplate.GetComponent<LayoutElement>();
    const Ref<RectTransform> rect = cellTemplate.GetComponent<RectTransform>();
    for (int axis = 0; axis < 2; ++axis) {
        const float preferred = element ? element->PreferredSize()[axis] : 0;
        // Each axis falls back by itself: a preferred width of 0 takes the rectangle's fixed
        // width, or 0 if it has none, even when the preferred height counts.
        prefabPreferredSize[axis] = preferred > 0 || !rect ? preferred : rect->FixedLength(axis).value_or(0);
    }
}

void IListViewAdapter::ChooseSelector()
{
    const ScrollView* view = getScrollRect();
    for (const Ref<ListViewItemSelector>& selector : Object().GetComponents<ListViewItemSelector>()) {
        const bool fits = view && selector->IsHorizontal() == view->mHorizontal;
        // A grid's selector goes before a list's.
        if (fits && (!listViewItemSelector || !dynamic_cast<LineListItemSelector*>(selector.Get())))
            listViewItemSelector = selector;
    }
}

void IListViewAdapter::FillCell(int index, SceneObject& cell)
{
    contentController->updateListItemData(index, cell);
    contentController->updateListItemButton(cell);
}

} // namespace game
