/*
 * Supplies the recycling list with rows and builds each row's cells from a template. mRows holds
 * the status of each milestone: MarkClaimed writes it and NextToClaim reads it, while the cells
 * work on copies of their own.
 */
#include "game/social/challenges/ChallengesScrollerController.h"

#include "engine/animation/Tween.h"
#include "game/app/StaticFunctions.h"

namespace game {

REGISTER_COMPONENT(ChallengeListRow)
REGISTER_COMPONENT(ChallengesScrollerController)

void ChallengeListRow::SetData(const ChallengeListRowData& data)
{
    StaticFunctions::SafeDestroyAllChildren(&Object());
    // A row can be filled again with other data, so the references to the destroyed cells have to
    // go and the numbering has to restart at 0.
    mCells.clear();
    for (const Challenge& challenge : data.mChallenges) {
        for (int index = 0; index < std::ssize(challenge.milestones); ++index) {
            // Cells are added challenge by challenge, which gives them the same numbers as
            // MilestonePlace::cell.
            mCells.push_back(Instantiate(challengeListObjTemplate, &Object()));
            mCells.back()->SetData({challenge, index});
        }
    }
}

void ChallengesScrollerController::RefreshData(const std::vector<Challenge>& challenges)
{
    mRows = ArrangeInRows(challenges);
    // Ends a scroll that was aimed at an offset among the old rows.
    KillTweens(mScroller);
    mScroller->SetSource(this);
}

void ChallengesScrollerController::ScrollTo(int row, float seconds)
{
    ScrollView& view = mScroller->Scroll();
    view.StopMovement();
    const auto scroll = [&view](float offset) { view.SetOffset({0, offset}); };
    TweenValue(*mScroller, view.Offset().y, mScroller->OffsetOf(row), seconds, scroll).Ease(Ease::OutBack);
}

Ref<ChallengeListObj> ChallengesScrollerController::MarkClaimed(MilestonePlace place)
{
    // Written to the rows before the cell is looked up, so a row out of view appears as claimed
    // when it is next filled.
    MilestoneAt(mRows, place).status = MilestoneStatus::Claimed;
    const Ref<SceneObject> row = mScroller->CellAt(place.row);
    return row ? row->GetComponent<ChallengeListRow>()->Cell(place.cell) : nullptr;
}

float ChallengesScrollerController::GetCellViewSize(RecyclingList& list, int)
{
    // Measured on the template and not on the row's data, so rows of one list get the same height.
    return PreferredHeight(mRowTemplate->Object(), list.Scroll().Viewport().Width());
}

void ChallengesScrollerController::GetCellView(RecyclingList& list, int dataIndex)
{
    list.TakeCell(mRowTemplate).SetData(mRows.at(dataIndex));
}

} // namespace game
