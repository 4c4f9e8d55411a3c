#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A box with sides along the world's axes.
struct Extent {
    Vec3 min{};
    Vec3 max{};

    bool Overlaps(const Extent& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    /// All that it covers on the way.
    Extent Swept(const Vec3& motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

/// A shape in world space: all that lies within `radius` of a box. A sphere's box is a point, a capsule's a line.
struct Solid {
    Vec3 center{};
    Quat rotation = kNoRotation;
    Vec3 halfSize{};
    float radius = 0;

    Extent Bounds() const;
};

/// Where a moving solid first meets another.
struct Impact {
    /// The share of the motion before it; 0 when they overlap from the start.
    float fraction = 0;
    /// On the surface of the solid that stands, and pointing out of it.
    Vec3 point{};
    Vec3 normal{};
};

bool Touches(const Solid& first, const Solid& second);
std::optional<Impact> Sweep(Solid moving, const Vec3& motion, const Solid& standing);

} // namespace engine
