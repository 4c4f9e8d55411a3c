/*
 * Checks the rules behind the results screen, which take a list of scores and return a ranked
 * list, the scores after magnet steals, or positions in the order of reveal.
 */
#include "game/match/results/ResultsRules.h"

#include "support/WorldTest.h"

namespace game {
namespace {

using Scores = std::vector<ScoreItem>;
using ResultsRules = WorldTest;

TEST_F(ResultsRules, RowsAreRankedByScoreAndTiesKeepTheirOrder)
{
    EXPECT_EQ(RankedByScore(Scores{{1, 10}, {2, 70}, {3, 90}, {4, 70}}), (Scores{{3, 90}, {2, 70}, {4, 70}, {1, 10}}));
}

TEST_F(ResultsRules, EachMagnetTakesATwentiethOfEveryOtherScoreAsItStandsThen)
{
    // Twentieths are rounded down and taken one magnet at a time: two magnets take 50 from 1000,
    // then 47 from 950, leaving 903 and raising 900 to 997. Used magnets end at 0.
    const struct {
        Scores before;
        Scores after;
    } cases[] = {
        {{{1, 1000, 0}, {2, 500, 0}}, {{1, 1000, 0}, {2, 500, 0}}},
        {{{1, 1000, 0}, {2, 39, 0}, {3, 19, 0}, {4, 0, 1}}, {{1, 950, 0}, {2, 38, 0}, {3, 19, 0}, {4, 51, 0}}},
        {{{1, 1000, 0}, {2, 900, 2}}, {{1, 903, 0}, {2, 997, 0}}},
        // The second seat steals from what the first has just stolen.
        {{{1, 1000, 1, 7}, {2, 400, 1, 20}}, {{1, 969, 0, 7}, {2, 431, 0, 20}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfterSteals(c.before), c.after);
}

TEST_F(ResultsRules, WinnersAreRevealedFirstWithTheLastOfThemInFront)
{
    using Order = std::vector<std::size_t>;
    // The results are positions in the list, not seat numbers.
    EXPECT_EQ(AccoladeOrder(Scores{{1, 90}, {2, 80}, {3, 95}, {4, 10}}), (Order{2, 0, 1, 3}));
    EXPECT_EQ(AccoladeOrder(Scores{{1, 90}, {2, 80}, {3, 90}, {4, 10}}), (Order{2, 0, 1, 3}));
    // Four equal scores make four winners, so the whole list comes out reversed.
    EXPECT_EQ(AccoladeOrder(Scores{{1, 0}, {2, 0}, {3, 0}, {4, 0}}), (Order{3, 2, 1, 0}));
}

} // namespace
} // namespace game
