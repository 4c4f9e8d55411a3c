/*
 * Checks how statistics are counted for each seat and how the accolade catalogue turns them into
 * one accolade ID a seat. The tests write counts to StatsController, which all of them share, and
 * Judge reads back what the catalogue hands out. StartGame comes before the counts that matter,
 * because it opens the match and clears what an earlier one left.
 */
#include "game/content/PrecachedTest.h"
#include "game/match/accolades/AccoladeDatabaseSO.h"
#include "game/match/statistics/StatsController.h"

#include <set>

namespace game {
namespace {

using Stat = BFM_Enums::Stat;
using Accolades = PrecachedTest;

// The catalogue writes its choice into the entries it is given, so the IDs come back in the order
// of seats 1 to 4.
std::vector<int> Judge(const AccoladeDatabaseSO& catalogue)
{
    std::vector<ScoreItem> scores{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    catalogue.GetAccoladesFromStats(scores);
    std::vector<int> ids;
    for (const ScoreItem& score : scores)
        ids.push_back(score.mAccoladeID);
    return ids;
}

TEST_F(Accolades, StatisticsCountOnlyWithinAMatch)
{
    StatsController::IncrementStat(Stat::FishHits, 2);
    StatsController::StartGame();
    StatsController::IncrementStat(Stat::FishHits, 2, 3);
    // Number 0 is no seat, and its count must not land on seat 1 either.
    StatsController::IncrementStat(Stat::FishHits, 0);
    EXPECT_EQ(StatsController::GetStat(Stat::FishHits, 2), 3);
    EXPECT_EQ(StatsController::GetStat(Stat::FishHits, 1), 0);
    StatsController::StartGame();
    EXPECT_EQ(StatsController::GetStat(Stat::FishHits, 2), 0);
}

TEST_F(Accolades, GoToTheOneBestSeatAndToNobodyOnATie)
{
    using enum BFM_Enums::CompareMethod;
    const struct {
        BFM_Enums::CompareMethod method;
        std::array<int, kSeatCount> counts;
        // The catalogue under test holds a single accolade, 7, and a seat that does not win it
        // gets 20. With Highest and counts 1, 5, 4, 4 seat 2 alone has the 5 and wins; with 5, 0,
        // 5, 1 two seats share the best count, so all four get 20.
        std::vector<int> ids;
    } cases[] = {
        {Highest, {1, 5, 4, 4}, {20, 7, 20, 20}},
        {Highest, {5, 0, 5, 1}, {20, 20, 20, 20}},
        {Lowest, {3, 5, 5, 2}, {20, 20, 20, 7}},
        {Lowest, {0, 0, 1, 2}, {20, 20, 20, 20}},
    };
    StatsController::StartGame();
    for (const auto& c : cases) {
        for (std::uint8_t seat = 1; seat <= kSeatCount; ++seat)
            StatsController::SetStat(Stat::PropsHit, seat, c.counts[seat - 1]);
        EXPECT_EQ(Judge({{{7, Stat::PropsHit, c.method, {}}}}), c.ids);
    }
}

TEST_F(Accolades, ASeatThatIsBestAtSeveralThingsMayGetAnyOfThem)
{
    StatsController::StartGame();
    for (const Stat stat : {Stat::BullseyesHit, Stat::EnemiesDestroyed, Stat::DucksDestroyed})
        StatsController::SetStat(stat, 3, 1);
    std::set<int> seen;
    // The pick among the three is random, so it is repeated until missing one of them is next to
    // impossible. Index 2 is seat 3.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(Judge(*assetServer->AccoladeDatabase)[2]);
    EXPECT_EQ(seen, (std::set{0, 2, 12}));
}

TEST_F(Accolades, EachHasItsTextsAndAStatisticThatTheHostKnows)
{
    for (const Accolade& accolade : assetServer->AccoladeDatabase->Accolades) {
        EXPECT_FALSE(AccoladeDatabaseSO::GetAccoladeHeader(accolade.ID).starts_with("Accolade"));
        EXPECT_FALSE(AccoladeDatabaseSO::GetAccoladeSubHeader(accolade.ID).starts_with("Accolade"));
        // No accolade may be judged by one of these three statistics.
        for (const Stat unknown : {Stat::MagnetsObtained, Stat::PlayersEjected, Stat::Accuracy})
            EXPECT_NE(accolade.StatToCompare, unknown);
    }
}

} // namespace
} // namespace game
