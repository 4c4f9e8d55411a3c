/*
 * Packs challenges into display rows and finds single milestones in them. A cell number runs on
 * through all challenges of its row, and FirstReached and MilestoneAt have to count alike, because
 * the place that one returns is handed to the other.
 */
#include "game/social/challenges/ChallengeRows.h"

namespace game {
namespace {

constexpr std::size_t kMilestonesOfAFullRow = 4;
constexpr std::size_t kMaxChallengesInARow = 4;

} // namespace

std::vector<ChallengeListRowData> ArrangeInRows(const std::vector<Challenge>& challenges)
{
    std::vector<ChallengeListRowData> rows;
    // An index rather than a pointer, since adding a row can move the others in memory.
    std::optional<std::size_t> open;
    for (const Challenge& challenge : challenges) {
        const bool isSmall = challenge.milestones.size() < kMilestonesOfAFullRow;
        if (isSmall && open && rows[*open].mChallenges.size() < kMaxChallengesInARow) {
            rows[*open].mChallenges.push_back(challenge);
            continue;
        }
        // With 3, 5 and 2 milestones, the first challenge opens row 0, the second takes row 1 and
        // the third still joins row 0.
        if (isSmall)
            open = rows.size();
        rows.push_back({{challenge}});
    }
    return rows;
}

std::optional<MilestonePlace> FirstReached(const std::vector<ChallengeListRowData>& rows)
{
    for (int row = 0; row < std::ssize(rows); ++row) {
        int cell = 0;
        for (const Challenge& challenge : rows[row].mChallenges) {
            for (const ChallengeMilestone& milestone : challenge.milestones) {
                if (milestone.status == MilestoneStatus::Reached)
                    return MilestonePlace{row, cell};
                ++cell;
            }
        }
    }
    return std::nullopt;
}

ChallengeMilestone& MilestoneAt(std::vector<ChallengeListRowData>& rows, MilestonePlace place)
{
    for (Challenge& challenge : rows.at(place.row).mChallenges) {
        if (place.cell < std::ssize(challenge.milestones))
            return challenge.milestones[place.cell];
        // In a row of 3 and 2 milestones, cell 4 is past the first challenge, becomes 1 and names
        // the second challenge's last milestone.
        place.cell -= int(challenge.milestones.size());
    }
    throw std::out_of_range("the row has no such milestone");
}

int CountMilestones(const std::vector<Challenge>& challenges, std::optional<MilestoneStatus> status)
{
    int count = 0;
    for (const Challenge& challenge : challenges) {
        for (const ChallengeMilestone& milestone : challenge.milestones)
            count += !status || milestone.status == *status;
    }
    return count;
}

} // namespace game
