/*
 * Works out the match results as plain data: ranking, magnet steals and the order of the
 * accolades. AfterSteals repeats StealOnce on its own copy, so the caller's scores stay as they
 * were.
 */
#include "game/match/results/ResultsRules.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kStolenPercent = 5;

} // namespace

std::vector<ScoreItem> RankedByScore(std::span<const ScoreItem> scores)
{
    std::vector<ScoreItem> ranked(scores.begin(), scores.end());
    std::ranges::stable_sort(ranked, std::greater{}, &ScoreItem::mScore);
    return ranked;
}

void StealOnce(std::span<ScoreItem> scores, std::size_t stealer)
{
    // The stealer must hold a magnet, since a count of 0 would wrap round to 255 below.
    ScoreItem& thief = scores[stealer];
    int loot = 0;
    for (ScoreItem& victim : scores) {
        if (&victim == &thief)
            continue;
        // A score of 90 loses 4, and one below 20 loses nothing.
        const int loss = victim.mScore * kStolenPercent / 100;
        victim.mScore = std::uint16_t(victim.mScore - loss);
        loot += loss;
    }
    thief = ScoreItem(thief.mPlayerNumber, thief.mScore + loot, std::uint8_t(thief.mMagnets - 1), thief.mAccoladeID);
}

std::vector<ScoreItem> AfterSteals(std::vector<ScoreItem> scores)
{
    // The order matters: what an early seat steals is part of the score that later seats steal
    // from.
    for (std::size_t stealer = 0; stealer < scores.size(); ++stealer) {
        while (scores[stealer].mMagnets > 0)
            StealOnce(scores, stealer);
    }
    return scores;
}

std::vector<std::size_t> AccoladeOrder(std::span<const ScoreItem> scores)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool won = ScoreItem::GetMyPlacement(scores, scores[i].mPlayerNumber) == 1;
        // If rows 0 and 1 of four both place first, the order is 1, 0, 2, 3.
        order.insert(won ? order.begin() : order.end(), i);
    }
    return order;
}

} // namespace game
