/*
 * Checks how two levels are drawn for a match and how the strip of level cards is filled and spun
 * to its goal. Fixed seeds make the runs repeatable, and results whose order is random are
 * compared as sets or after sorting.
 */
#include "game/online/matchmaking/LevelDraw.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using Levels = std::vector<int>;

TEST(LevelDraw, EveryPairOfDifferentLevelsComesUpAndNoOther)
{
    Random random(1);
    std::set<Levels> drawn;
    // Three levels give six ordered pairs, and 200 draws leave practically no chance of missing
    // one.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(DrawLevels({0, 3, 5}, {-1, -1}, random));
    EXPECT_EQ(drawn, (std::set<Levels>{{0, 3}, {0, 5}, {3, 0}, {3, 5}, {5, 0}, {5, 3}}));
}

TEST(LevelDraw, OverridesHoldAndTooFewLevelsGiveNone)
{
    // An override of -1 leaves that place to the draw. Overrides for both places hold even when
    // the level is not active or appears twice, while a single active level gives no pair.
    const struct {
        Levels active;
        std::array<int, 2> overrides;
        Levels expected;
    } cases[] = {
        {{3, 5}, {3, -1}, {3, 5}}, {{3, 5}, {-1, 3}, {5, 3}}, {{3, 5}, {9, 9}, {9, 9}},
        {{3}, {-1, -1}, {}},       {{3}, {3, -1}, {}},        {{}, {-1, -1}, {}},
    };
    Random random(1);
    for (const auto& c : cases)
        EXPECT_EQ(DrawLevels(c.active, c.overrides, random), c.expected);
}

TEST(LevelDraw, TheStripHoldsTheMatchsLevelsAndTheFirstOthersUpToFive)
{
    Random random(1);
    const auto sorted = [](Levels levels) {
        std::ranges::sort(levels);
        return levels;
    };
    // The match's 7 and 1 are joined by 0, 2 and 3, the first others in the list, to make five.
    EXPECT_EQ(sorted(SpinOrder({7, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, random)), (Levels{0, 1, 2, 3, 7}));
    EXPECT_EQ(sorted(SpinOrder({4, 0}, {0, 4}, random)), (Levels{0, 4}));
}

TEST(LevelDraw, ASpinIsTheShortestOfSevenOrMoreCardsThatEndsOnItsGoal)
{
    EXPECT_EQ(SpinLength(2, 4, 5), 7);
    // From card 2 to card 3 of five takes 1, 6 or 11 steps, and 11 is the first that reaches
    // seven. A start of 12 counts as 2.
    EXPECT_EQ(SpinLength(2, 3, 5), 11);
    EXPECT_EQ(SpinLength(12, 0, 5), 8);
    EXPECT_EQ(SpinLength(2, 0, 2), 8);
}

} // namespace
} // namespace game
