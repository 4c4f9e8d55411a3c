#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/social/friends/FriendListObj.h"

namespace game {

/// Feeds the three lists of the friends panel.
class FriendsScrollerController final : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> myMainScroller;
    Ref<RecyclingList> mySearchScroller;
    Ref<RecyclingList> myRequestScroller;
    Ref<FriendListObj> friendListObjTemplate;
    Ref<FriendsSceneController> sceneController;

    /// Rebuilds one list from the panel's entries, and gives the number of its rows.
    int RefreshData(FriendListType type);

    int GetNumberOfCells(RecyclingList& list) override { return int(RowsOf(list).size()); }
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    void GetCellView(RecyclingList& list, int dataIndex) override;

private:
    using Rows = std::vector<FriendListObjData>;

    Rows& RowsOf(const RecyclingList& list);
    Rows NamedRows(const std::vector<FriendBase>& entries, FriendListType type) const;
    int Show(RecyclingList& list, Rows rows);

    Rows _mainData;
    Rows _searchData;
    Rows _requestData;
};
BOOST_DESCRIBE_STRUCT(FriendsScrollerController, (Component),
                      (myMainScroller, mySearchScroller, myRequestScroller, friendListObjTemplate, sceneController))

} // namespace game
