#pragma once

#include "game/online/records/ScoreItem.h"

namespace game {

/// Highest score first; equal scores keep their order.
std::vector<ScoreItem> RankedByScore(std::span<const ScoreItem> scores);

/// Spends one of the stealer's magnets on a twentieth of every other score, rounded down.
void StealOnce(std::span<ScoreItem> scores, std::size_t stealer);

/// The scores once every seat, in the order given, has spent all its magnets.
std::vector<ScoreItem> AfterSteals(std::vector<ScoreItem> scores);

/// The indices of the scores in the order in which their accolades are revealed: each winner jumps to the front.
std::vector<std::size_t> AccoladeOrder(std::span<const ScoreItem> scores);

} // namespace game
