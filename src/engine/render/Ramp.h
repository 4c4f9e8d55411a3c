#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Values spread evenly from 0 to 1, with straight lines between. In content: a list.
template <class T>
using Ramp = std::vector<T>;

template <class T>
T Sample(const Ramp<T>& ramp, float at, const T& whenEmpty)
{
    if (ramp.size() < 2)
        return ramp.empty() ? whenEmpty : ramp.front();
    const float place = Clamp01(at) * float(ramp.size() - 1);
    const std::size_t before = std::min(std::size_t(place), ramp.size() - 2);
    return Lerp(ramp[before], ramp[before + 1], place - float(before));
}

} // namespace engine
