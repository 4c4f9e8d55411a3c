/*
 * Steps a 64-bit state and scrambles its old value into 32 bits, from which the other draws
 * derive. One extra or missing draw therefore shifts the rest of a seeded sequence.
 */
#include "engine/core/Random.h"

#include <bit>
#include <random>

namespace engine {

Random::Random(std::int64_t seed)
{
    NextBits();
    mState += std::uint64_t(seed);
    NextBits();
}

Random& Random::Shared()
{
    static Random shared{std::random_device()()};
    return shared;
}

std::uint32_t Random::NextBits()
{
    const std::uint64_t state = mState;
    mState = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(std::uint32_t(((state >> 18) ^ state) >> 27), int(state >> 59));
}

float Random::NextFloat()
{
    return float(NextBits() >> 8) * 0x1p-24f;
}

int Random::Range(int min, int max)
{
    const std::uint64_t width = max > min ? std::int64_t(max) - min : 0;
    // Scales 32 bits to the width: bits of 2^31 with Range(0, 6) give 3. An empty range still uses
    // up a draw.
    return int(min + std::int64_t(NextBits() * width >> 32));
}

Vec2 Random::InsideUnitCircle()
{
    // Rejecting points outside keeps the spread even, at a varying number of draws.
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec3 Random::InsideUnitSphere()
{
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace engine
