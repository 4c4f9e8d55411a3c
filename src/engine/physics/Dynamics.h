#pragma once

#include "engine/physics/ContactTracker.h"

namespace engine {

/// Moves the rigid bodies. Transforms and velocities stay with the components, and are handed to the solver each step.
class Dynamics {
public:
    explicit Dynamics(const Physics& physics);
    ~Dynamics();

    /// Returns the colliders that press on each other.
    std::vector<Touch> Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders);

private:
    struct Solver;
    struct Proxy;

    static void Load(RigidBody& body, Proxy& proxy);
    static void Store(const Proxy& proxy, RigidBody& body);

    const Physics& mPhysics;
    std::unique_ptr<Solver> mSolver;
};

} // namespace engine
