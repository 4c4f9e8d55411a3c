/*
 * Checks how challenges are packed into list rows, how the first reached milestone is located
 * within those rows, and how friend search input is sorted and filtered. The row tests build
 * challenges whose ids equal their positions, so an expected layout can be written as nested lists
 * of ids. The search tests pass typed text straight to the functions and need no world or session.
 */
#include "game/social/challenges/ChallengeRows.h"
#include "game/social/friends/FriendSearch.h"
#include "game/social/friends/FriendsSceneController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// One challenge for each count of milestones, with its index as its id.
std::vector<Challenge> ChallengesOf(const std::vector<int>& milestoneCounts)
{
    std::vector<Challenge> challenges;
    // The size is read before the element is added, so the ids run 0, 1, 2 and match the positions
    // in the list.
    for (const int count : milestoneCounts)
        challenges.push_back(
            {.challengeId = int(challenges.size()), .milestones = std::vector<ChallengeMilestone>(count)});
    return challenges;
}

TEST(ChallengeRows, SmallChallengesShareARowAndLargeOnesHaveTheirOwn)
{
    using Ids = std::vector<std::vector<int>>;
    // In the third case challenge 1, with five milestones, gets a row of its own while 2 still
    // joins 0, so rows need not follow list order. The last case shows a row closing at four
    // challenges.
    const struct {
        std::vector<int> milestoneCounts;
        Ids rows;
    } cases[] = {
        {{4, 4, 4}, {{0}, {1}, {2}}},
        {{2, 3, 3}, {{0, 1, 2}}},
        {{1, 5, 1}, {{0, 2}, {1}}},
        {{1, 1, 1, 1, 1, 1}, {{0, 1, 2, 3}, {4, 5}}},
    };
    for (const auto& c : cases) {
        Ids rows;
        for (const ChallengeListRowData& row : ArrangeInRows(ChallengesOf(c.milestoneCounts)))
            std::ranges::transform(row.mChallenges, std::back_inserter(rows.emplace_back()), &Challenge::challengeId);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(ChallengeRows, ReachedMilestonesAreFoundByTheirRealRowAndPlace)
{
    // The rows are {0, 2} and {1}. A place counts through the whole row, so milestone 2 of
    // challenge 2 is row 0, place 2 + 2 = 4.
    std::vector<Challenge> challenges = ChallengesOf({2, 5, 3});
    challenges[1].milestones[4].status = MilestoneStatus::Reached;
    challenges[2].milestones[2].status = MilestoneStatus::Reached;
    std::vector<ChallengeListRowData> rows = ArrangeInRows(challenges);

    for (const MilestonePlace expected : {MilestonePlace{0, 4}, MilestonePlace{1, 4}}) {
        ASSERT_EQ(FirstReached(rows), expected);
        // The claim has to reach the row's own data, or the next search would find the same place
        // again.
        MilestoneAt(rows, expected).status = MilestoneStatus::Claimed;
    }
    EXPECT_EQ(FirstReached(rows), std::nullopt);
}

TEST(FriendSearch, TenLettersOrDigitsAreAnIdAndTheRestANickname)
{
    using enum FriendSearchType;
    // Stars are dropped when ten letters or digits remain without them, but a nickname keeps its
    // star: " Bea* " becomes "Bea*".
    const struct {
        const char* typed;
        const char* value;
        FriendSearchType type;
    } cases[] = {
        {" **a1B2c3d4e5* ", "a1B2c3d4e5", PLAYER_ID},
        {"a1b2c d4e5", "a1b2c d4e5", NICKNAME},
        {"a1b2c3d4e!", "a1b2c3d4e!", NICKNAME},
        {"a1b2c3d4e5f", "a1b2c3d4e5f", NICKNAME},
        {" Bea* ", "Bea*", NICKNAME},
    };
    for (const auto& c : cases) {
        const PlayerSearchRequest request = SearchRequestFor(c.typed).value();
        EXPECT_EQ(request.searchValue, c.value);
        EXPECT_EQ(request.searchType, c.type) << c.typed;
    }
    // The last entry is three characters but nine bytes in UTF-8, so the length has to be counted
    // in characters.
    for (const char* tooShort : {"", " Bea  ", "くまお"})
        EXPECT_FALSE(SearchRequestFor(tooShort)) << tooShort;
}

TEST(FriendSearch, ANicknameTakesLettersDigitsBlanksAndAFewMarks)
{
    std::string kept;
    for (const char typed : std::string_view("a(Z 9)'&*!.#_")) {
        // A refused character comes back as zero and is skipped, so the position passed next is
        // still the length of what was kept.
        if (const char taken = FriendsSceneController::ValidateNickname(kept, int(kept.size()), typed))
            kept += taken;
    }
    EXPECT_EQ(kept, "aZ 9'&*!.");
}

} // namespace
} // namespace game
