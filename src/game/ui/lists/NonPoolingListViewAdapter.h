#pragma once

#include "game/ui/lists/IListViewAdapter.h"

namespace game {

/// For short lists: one cell for each entry.
class NonPoolingListViewAdapter final : public IListViewAdapter {
public:
    /// Makes the cells anew and goes back to the start.
    void initialize();
    /// Refills the cells where they are, unless the number of entries has changed.
    void repopulateItems();
    void updateButtonState();
    /// Empty for an index with no cell.
    Ref<SceneObject> GetListItem(int aIndex) const;
    void CleanupList();

private:
    void OnUpdate() override;
    void OnDestroy() override { CleanupList(); }

    std::vector<Ref<SceneObject>> listItems;
    int lastUpdatesIndex = -1;
};
BOOST_DESCRIBE_STRUCT(NonPoolingListViewAdapter, (IListViewAdapter), ())

} // namespace game
