#pragma once

#include "game/Prelude.h"
#include "protocol/records/Challenges.h"

namespace game {

struct ChallengeListRowData {
    std::vector<Challenge> mChallenges;
};

/// A milestone's row, and its place among that row's cells.
struct MilestonePlace {
    int row = 0;
    int cell = 0;

    bool operator==(const MilestonePlace&) const = default;
};

/// A challenge with four or more milestones has a row to itself. Smaller ones share the last row of small ones, even if
/// that is further up, until it holds four.
std::vector<ChallengeListRowData> ArrangeInRows(const std::vector<Challenge>& challenges);

/// The first milestone in display order that waits to be claimed.
std::optional<MilestonePlace> FirstReached(const std::vector<ChallengeListRowData>& rows);
ChallengeMilestone& MilestoneAt(std::vector<ChallengeListRowData>& rows, MilestonePlace place);

/// Of that status, or all of them.
int CountMilestones(const std::vector<Challenge>& challenges, std::optional<MilestoneStatus> status = {});

} // namespace game
