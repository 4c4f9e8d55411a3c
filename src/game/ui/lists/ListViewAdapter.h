#pragma once

#include "game/ui/lists/IListViewAdapter.h"
#include "game/ui/lists/ObjectPoolScript.h"

namespace game {

/// For long lists: the layout places an empty placeholder for each entry, and real cells from the `ObjectPoolScript`
/// on this object lie over those near the view.
class ListViewAdapter final : public IListViewAdapter {
public:
    /// The placeholder: an object with a `LayoutElement`.
    Ref<SceneObject> emptyPrefab;
    /// The number of placeholders, which grows with the list.
    int MAX_ITEMS_TO_DISPLAY = 125;

    /// Takes effect once.
    void initialize();
    /// After the data has changed. The first keeps the scroll position; the second goes back to the start.
    void refreshListInPlace();
    void repopulateItems();
    void updateButtonState();

    void SetItemSize(int aIndex, Vec2 size);
    void ResetItemSizeToDefault();

    int NumberOfItemsToDisplay() override;
    Vec2 GetCellSizeAtIndex(int index) const override;

private:
    struct Slot {
        Ref<LayoutElement> placeholder;
        /// Empty outside the selector's window.
        Ref<SceneObject> cell;
    };

    void OnCreate() override;

    void AddPlaceholders();
    void FollowWindow();
    void ShowCell(int index);

    Ref<ObjectPoolScript> listItemPool;
    std::vector<Slot> placeholders;
    Vec2 mMinCellSize{};
    bool refreshNeeded = false;
};
BOOST_DESCRIBE_STRUCT(ListViewAdapter, (IListViewAdapter), (emptyPrefab, MAX_ITEMS_TO_DISPLAY))

} // namespace game
