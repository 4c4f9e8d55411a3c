#pragma once

#include <cstdint>

namespace game {

/// Player numbers, and the boxes that the players stand in, run from 1 to this.
inline constexpr int kSeatCount = 4;
/// The player number of nobody.
inline constexpr std::uint8_t kNoSeat = 255;

constexpr bool IsSeatNumber(int number)
{
    return number >= 1 && number <= kSeatCount;
}

} // namespace game
