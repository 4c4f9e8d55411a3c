#pragma once

#include "game/Prelude.h"

namespace game {

/// Knuth's subtractive generator. Every device must draw the same daily tasks, so not one bit of it may change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, count).
    int Next(int count);

private:
    static constexpr int kLag = 55;

    /// Counted from 1.
    std::array<std::int32_t, kLag + 1> mState{};
    int mNext = 0;
    int mNextPair = 21;
};

} // namespace game
