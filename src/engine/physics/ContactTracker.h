#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Physics;

/// Two colliders that met during a fixed step.
struct Touch {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point{};
    /// When in the step, from 0 to 1.
    float fraction = 0;

    bool IsSamePair(const Touch& other) const
    {
        return (first == other.first && second == other.second) || (first == other.second && second == other.first);
    }
};

/// Finds the trigger contacts of each fixed step, and tells the listeners what began and what ended. Only pairs with a
/// listener are looked at. A trigger with a listener is swept along its whole move, however fast.
class ContactTracker {
public:
    explicit ContactTracker(const Physics& physics) : mPhysics(physics) {}

    void Step(const std::vector<Collider*>& colliders, std::vector<Touch> collisions);

private:
    struct Mover {
        Collider* collider;
        Vec3 motion;
        /// All that it covered during the step.
        Extent path;
        bool listens;
    };

    static bool HasListener(Collider& collider);
    void MeasureMoves(const std::vector<Collider*>& colliders);
    std::optional<Touch> FindTouch(const Mover& first, const Mover& second) const;
    std::vector<Touch> FindTouches() const;

    const Physics& mPhysics;
    std::vector<Mover> mMovers;
    std::vector<Touch> mTriggers;
    std::vector<Touch> mCollisions;
};

} // namespace engine
