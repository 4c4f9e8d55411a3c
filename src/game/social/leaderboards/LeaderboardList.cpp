/*
 * Holds the rows of one leaderboard and fills recycled cells from them, all at one height.
 */
#include "game/social/leaderboards/LeaderboardList.h"

namespace game {

REGISTER_COMPONENT(LeaderboardList)

void LeaderboardList::Init(Callback<const LeaderboardRow&> onRowPress)
{
    mRowPressCallback = std::move(onRowPress);
    // Measured once from the template at the viewport's width, before the list gets its source,
    // since GetCellViewSize returns this value.
    mCellHeight = PreferredHeight(mListItemTemplate->Object(), mScroller->Scroll().Viewport().Width());
    mScroller->SetSource(this);
}

void LeaderboardList::SetData(std::vector<LeaderboardRow> rows)
{
    mData = std::move(rows);
    mScroller->Reload();
}

void LeaderboardList::GetCellView(RecyclingList& list, int dataIndex)
{
    list.TakeCell(mListItemTemplate).SetData(mData.at(dataIndex), mRowPressCallback);
}

} // namespace game
