#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/social/challenges/ChallengeListObj.h"
#include "game/social/challenges/ChallengeRows.h"

namespace game {

/// A row of milestone cells, which are its only children.
class ChallengeListRow final : public Component {
public:
    Ref<ChallengeListObj> challengeListObjTemplate;

    void SetData(const ChallengeListRowData& data);
    Ref<ChallengeListObj> Cell(int index) const { return mCells.at(index); }

private:
    std::vector<Ref<ChallengeListObj>> mCells;
};
BOOST_DESCRIBE_STRUCT(ChallengeListRow, (Component), (challengeListObjTemplate))

/// Feeds the list of the challenges panel.
class ChallengesScrollerController final : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> mScroller;
    Ref<ChallengeListRow> mRowTemplate;

    void RefreshData(const std::vector<Challenge>& challenges);
    std::optional<MilestonePlace> NextToClaim() const { return FirstReached(mRows); }
    void ScrollTo(int row, float seconds);
    /// Shows the milestone as claimed from now on, and gives its cell; empty when that is out of view.
    Ref<ChallengeListObj> MarkClaimed(MilestonePlace place);

    int GetNumberOfCells(RecyclingList&) override { return int(mRows.size()); }
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    void GetCellView(RecyclingList& list, int dataIndex) override;

private:
    std::vector<ChallengeListRowData> mRows;
};
BOOST_DESCRIBE_STRUCT(ChallengesScrollerController, (Component), (mScroller, mRowTemplate))

} // namespace game
