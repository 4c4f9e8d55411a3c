#pragma once

#include "backend/api/Api.h"

namespace backend {

/// Brackets count from 0 and rise with a player's wins.
std::int32_t BracketOf(Call& call);

/// All other brackets, nearest first.
std::vector<std::int32_t> FallbackBrackets(const Rules& rules, std::int32_t bracket);

/// The last match's winnings once more, the first time that it is shared; afterwards nothing.
Reward TakeShareBonus(Call& call);

void AddMatchEndpoints(Api& api);

} // namespace backend
