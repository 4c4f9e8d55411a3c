/*
 * Picks the levels of a match and prepares the strip of cards that reveals them.
 */
#include "game/online/matchmaking/LevelDraw.h"

#include "game/app/StaticFunctions.h"

namespace game {
namespace {

constexpr std::size_t kCardsOnStrip = 5;
constexpr int kShortestSpin = 7;

} // namespace

std::vector<int> ActiveLevelIds(const GameLevelDatabaseSO& catalogue)
{
    std::vector<int> ids;
    for (const GameLevel& level : catalogue.GameLevels) {
        if (level.Active)
            ids.push_back(level.ID);
    }
    return ids;
}

std::vector<int> DrawLevels(std::vector<int> candidates, std::array<int, NUM_LEVELS_TO_PICK> overrides, Random& random)
{
    std::vector<int> levels(overrides.begin(), overrides.end());
    // Every override leaves the pool before the first draw. With {-1, 4}, round one could
    // otherwise draw the 4 that round two is bound to.
    for (const int forced : overrides)
        std::erase(candidates, forced);
    for (int& level : levels) {
        if (level != kNoLevelOverride)
            continue;
        if (candidates.empty())
            return {};
        level = random.Pick(candidates);
        std::erase(candidates, level);
    }
    return levels;
}

std::vector<int> SpinOrder(std::vector<int> matchLevels, const std::vector<int>& activeLevels, Random& random)
{
    std::vector<int> order = std::move(matchLevels);
    for (const int id : activeLevels) {
        // The match's levels are already in, so the limit can never drop them. With too few active
        // levels the strip stays shorter.
        if (order.size() < kCardsOnStrip && std::ranges::count(order, id) == 0)
            order.push_back(id);
    }
    random.Shuffle(order);
    return order;
}

int SpinLength(int selected, int goal, int cardCount)
{
    // With five cards, going from 0 to 1 takes 7 + 4 = 11 steps, and 11 modulo 5 is 1. The card
    // count must not be 0.
    return kShortestSpin + StaticFunctions::NegativeModulus(goal - selected - kShortestSpin, cardCount);
}

} // namespace game
