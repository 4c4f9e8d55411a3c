/*
 * Declares the source behind a leaderboard's recycling list. Init sets the press callback and the
 * row height and comes first, and SetData then swaps in a board and reloads.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/social/leaderboards/LeaderboardListItem.h"

namespace game {

class LeaderboardList final : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> mScroller;
    Ref<LeaderboardListItem> mListItemTemplate;

    void Init(Callback<const LeaderboardRow&> onRowPress);
    void SetData(std::vector<LeaderboardRow> rows);

    int GetNumberOfCells(RecyclingList&) override { return int(mData.size()); }
    float GetCellViewSize(RecyclingList&, int) override { return mCellHeight; }
    void GetCellView(RecyclingList& list, int dataIndex) override;

private:
    std::vector<LeaderboardRow> mData;
    Callback<const LeaderboardRow&> mRowPressCallback;
    // Shared by all rows; 0 until Init has measured the template.
    float mCellHeight = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardList, (Component), (mScroller, mListItemTemplate))

} // namespace game
