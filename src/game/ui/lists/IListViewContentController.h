#pragma once

#include "game/Prelude.h"

namespace game {

/// The data behind a list view. A screen implements it.
class IListViewContentController {
public:
    virtual int getNumberOfItemsToDisplay() = 0;
    virtual std::string getHeaderText() { return {}; }
    virtual std::string getHeaderSubtitleText() { return {}; }
    virtual void updateListItemData(int index, SceneObject& item) = 0;
    /// The cell's template, which has a size or a `LayoutElement` with a preferred one.
    virtual Ref<SceneObject> getPrefabForListItem() = 0;
    /// Refreshes what the cell's button shows: selected, owned, the price.
    virtual void updateListItemButton(SceneObject& item) = 0;

protected:
    ~IListViewContentController() = default;
};

/// For a content controller of a `NonPoolingListViewAdapter` that wants to know which entry is being looked at.
class IListViewContentViewStatusController {
public:
    virtual void updateViewedStatus(int viewedIndex) = 0;

protected:
    ~IListViewContentViewStatusController() = default;
};

} // namespace game
