#pragma once

#include "game/Prelude.h"
#include "game/online/records/Seats.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Each seat's counters, as this peer saw them, from one `StartGame` to the next. Before the first, and for a number
/// that is no seat, nothing is counted and everything reads 0.
class StatsController {
public:
    static constexpr int kStatCount = int(BFM_Enums::Stat::NUM_STATS);

    static void StartGame();
    static void SetStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber, std::int64_t aVal);
    /// For these two, `kNoSeat` is the local seat.
    static void IncrementStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber = kNoSeat, std::int64_t aIncrement = 1);
    static std::int64_t GetStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber = kNoSeat);
};

} // namespace game
