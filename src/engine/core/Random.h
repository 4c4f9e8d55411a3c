#pragma once

#include "engine/core/Math.h"

#include <iterator>

namespace engine {

/// A generator (PCG32) that gives the same sequence for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::int64_t seed = 0);

    /// The ordinary source, seeded anew at each start, for whatever may differ between peers.
    static Random& Shared();

    std::uint32_t NextBits();
    /// In [0, 2^31).
    int Next() { return int(NextBits() >> 1); }
    /// In [0, 1).
    float NextFloat();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * NextFloat(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return list.at(Range(0, int(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = int(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t mState = 0;
};

} // namespace engine
