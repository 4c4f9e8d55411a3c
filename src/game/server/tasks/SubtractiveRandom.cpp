/*
 * Fills a table of 55 numbers from a seed, then makes each new number by subtracting two entries
 * that stay 21 places apart. Entries are kept from 0 to kModulus - 1.
 */
#include "game/server/tasks/SubtractiveRandom.h"

namespace game {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161'803'398;

std::int32_t WrappingDifference(std::int32_t left, std::int32_t right)
{
    return std::int32_t(std::uint32_t(left) - std::uint32_t(right));
}

std::int32_t Lifted(std::int32_t value)
{
    return value < 0 ? value + kModulus : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed)
{
    // The lowest int32 has no positive counterpart, so std::abs would overflow on it.
    std::int32_t previous =
        kGoldenSeed - (seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed));
    std::int32_t current = 1;
    mState[kLag] = previous;
    for (int i = 1; i < kLag; ++i) {
        // Since 21 and 55 share no factor, i from 1 to 54 fills each of the slots 1 to 54 once.
        mState[21 * i % kLag] = current;
        previous = std::exchange(current, Lifted(WrappingDifference(previous, current)));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kLag; ++i)
            mState[i] = Lifted(WrappingDifference(mState[i], mState[1 + (i + 30) % kLag]));
    }
}

int SubtractiveRandom::Next(int count)
{
    mNext = mNext % kLag + 1;
    mNextPair = mNextPair % kLag + 1;
    const std::int32_t difference = WrappingDifference(mState[mNext], mState[mNextPair]);
    // An entry equal to kModulus would scale to exactly 1.0 and make Next return count itself.
    mState[mNext] = difference == kModulus ? kModulus - 1 : Lifted(difference);
    return int(mState[mNext] * (1.0 / kModulus) * count);
}

} // namespace game
