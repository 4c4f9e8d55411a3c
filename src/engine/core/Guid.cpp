/*
 * Formats random bits as a version 4 UUID.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

namespace engine {

std::string NewGuid()
{
    const auto bits = [](int count) { return Random::Shared().NextBits() >> (32 - count); };
    // Setting 0x8000 over 14 random bits makes the fourth group start with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

} // namespace engine
