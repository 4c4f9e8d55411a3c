/*
 * Turns the friends panel's entries into rows and serves them to three recycling lists, one each
 * for friends, search hits and requests. RefreshData picks the list and builds its rows from what
 * the scene controller holds, and Show stores them and makes this object the list's source. The
 * list's later questions about count, height and cells are answered from those stored rows, which
 * RowsOf finds by the list's identity.
 */
#include "game/social/friends/FriendsScrollerController.h"

#include "game/social/friends/FriendsSceneController.h"

namespace game {

REGISTER_COMPONENT(FriendsScrollerController)

int FriendsScrollerController::RefreshData(FriendListType type)
{
    if (type == FriendListType::PendingRequest)
        return Show(*myRequestScroller, NamedRows(sceneController->PendingRequests(), type));
    if (type != FriendListType::Search)
        return Show(*myMainScroller, NamedRows(sceneController->CurrentFriends(), type));

    Rows hits;
    for (const PotentialFriend& hit : sceneController->SearchHits())
        hits.push_back({hit, type, sceneController, hit.playerId});
    return Show(*mySearchScroller, std::move(hits));
}

FriendsScrollerController::Rows FriendsScrollerController::NamedRows(const std::vector<FriendBase>& entries,
                                                                     FriendListType type) const
{
    Rows rows;
    for (const FriendBase& entry : entries) {
        // An entry without a loadout gets no row, so the count can fall below the number of
        // entries: five friends, two without a loadout, give three rows.
        if (entry.loadout)
            rows.push_back({.aFriend = entry, .aType = type, .controller = sceneController});
    }
    return rows;
}

int FriendsScrollerController::Show(RecyclingList& list, Rows rows)
{
    // The rows must be in place before the list gets its source and is asked for its count.
    RowsOf(list) = std::move(rows);
    list.SetSource(this);
    return list.Count();
}

FriendsScrollerController::Rows& FriendsScrollerController::RowsOf(const RecyclingList& list)
{
    if (&list == mySearchScroller.Get())
        return _searchData;
    return &list == myRequestScroller.Get() ? _requestData : _mainData;
}

float FriendsScrollerController::GetCellViewSize(RecyclingList& list, int)
{
    return PreferredHeight(friendListObjTemplate->Object(), list.Scroll().Viewport().Width());
}

void FriendsScrollerController::GetCellView(RecyclingList& list, int dataIndex)
{
    list.TakeCell(friendListObjTemplate)
        .SetData(RowsOf(list).at(dataIndex), {sceneController.Get(), &FriendsSceneController::ProfileTapCallback});
}

} // namespace game
