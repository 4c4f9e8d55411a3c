#include "engine/physics/Solid.h"

#include "engine/physics/BulletShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// Surfaces that are closer than this touch.
constexpr float kTouchDistance = 1e-3f;
/// Closer than this, the direction between two boxes is lost in rounding.
constexpr float kShortestDirection = 0.01f;
constexpr int kMostSweepSteps = 32;

struct Gap {
    /// Between the surfaces; 0 or less when they overlap.
    float distance;
    /// The nearest point of the second solid's box.
    Vec3 corePoint;
    /// From there towards the first solid; zero when it cannot be told.
    Vec3 direction;
};

/// Exact, where the general search can step over a thin box, and far quicker: every cast and most shots come this way.
Gap GapFromSphere(const Solid& sphere, const Solid& other)
{
    const Vec3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    const Vec3 nearest = glm::clamp(local, -other.halfSize, other.halfSize);
    const float distance = glm::distance(local, nearest);
    return {distance - sphere.radius - other.radius, other.center + other.rotation * nearest,
            distance > kTouchDistance ? other.rotation * (local - nearest) / distance : Vec3(0)};
}

Gap GapBetween(const Solid& first, const Solid& second)
{
    if (first.halfSize == Vec3(0))
        return GapFromSphere(first, second);
    if (second.halfSize == Vec3(0)) {
        const Gap reversed = GapFromSphere(second, first);
        return {reversed.distance, second.center, -reversed.direction};
    }

    const SolidShape firstShape(first);
    const SolidShape secondShape(second);
    const Vec3 offset = first.center - second.center;
    btGjkEpaSolver2::sResults nearest;
    // This measures between the boxes, without the radii, and fails when they overlap.
    if (!btGjkEpaSolver2::Distance(&firstShape, ToBullet(offset, first.rotation), &secondShape,
                                   ToBullet(Vec3(0), second.rotation), btVector3(1, 0, 0), nearest))
        return {0, first.center, Vec3(0)};
    const Vec3 between = FromBullet(nearest.witnesses[0] - nearest.witnesses[1]);
    return {nearest.distance - first.radius - second.radius, second.center + FromBullet(nearest.witnesses[1]),
            nearest.distance > kShortestDirection ? glm::normalize(between) : Vec3(0)};
}

/// The share of the motion before the two extents meet, if they do.
std::optional<float> Entry(const Extent& moving, const Vec3& motion, const Extent& standing)
{
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float near = standing.min[axis] - moving.max[axis];
        const float far = standing.max[axis] - moving.min[axis];
        if (motion[axis] != 0) {
            enter = std::max(enter, std::min(near / motion[axis], far / motion[axis]));
            leave = std::min(leave, std::max(near / motion[axis], far / motion[axis]));
        } else if (near > 0 || far < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

Extent Solid::Bounds() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

bool Touches(const Solid& first, const Solid& second)
{
    return GapBetween(first, second).distance <= kTouchDistance;
}

std::optional<Impact> Sweep(Solid moving, const Vec3& motion, const Solid& standing)
{
    // Skip to just outside the bounds: distances are precise only nearby.
    constexpr float kRunUp = 0.25f;
    const Extent bounds = standing.Bounds();
    const std::optional<float> entry = Entry(moving.Bounds(), motion, {bounds.min - kRunUp, bounds.max + kRunUp});
    if (!entry)
        return std::nullopt;

    // Each step goes up to the plane that parts the two, which no convex solid reaches past.
    const Vec3 start = moving.center;
    Impact impact{*entry, {}, -Normalized(motion)};
    for (int step = 0; step < kMostSweepSteps && impact.fraction <= 1; ++step) {
        moving.center = start + motion * impact.fraction;
        const Gap gap = GapBetween(moving, standing);
        if (gap.direction != Vec3(0))
            impact.normal = gap.direction;
        if (gap.distance <= kTouchDistance) {
            impact.point = gap.corePoint + gap.direction * standing.radius;
            return impact;
        }
        const float closing = -glm::dot(motion, impact.normal);
        if (closing <= 0)
            break;
        impact.fraction += gap.distance / closing;
    }
    return std::nullopt;
}

} // namespace engine
