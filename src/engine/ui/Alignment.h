#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left and above.
inline Vec2 SpareShare(Alignment alignment)
{
    return Vec2(int(alignment) % 3, int(alignment) / 3) * 0.5f;
}

} // namespace engine
