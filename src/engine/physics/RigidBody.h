#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets its object fall and tumble, with the shape of the colliders on and under it and its centre of mass at the
/// object's origin. Trigger contacts need no body.
class RigidBody final : public Component {
public:
    float mMass = 1;
    bool mUseGravity = true;
    /// Moved by its transform alone.
    bool mIsKinematic = false;
    Vec3 mVelocity{};
    /// In radians a second.
    Vec3 mAngularVelocity{};

    /// A push at a point in world space, felt in the next fixed step.
    void AddImpulseAt(const Vec3& impulse, const Vec3& point) { mPushes.push_back({impulse, point}); }
    /// The same, whatever the mass.
    void AddVelocityChangeAt(const Vec3& change, const Vec3& point) { AddImpulseAt(change * mMass, point); }

    /// A body that floats at rest costs nothing, and stands firm until it is pushed or given gravity.
    bool IsInMotion() const;

    void Validate() const override;

private:
    friend class Dynamics;

    struct Push {
        Vec3 impulse;
        Vec3 point;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Push> mPushes;
};
BOOST_DESCRIBE_STRUCT(RigidBody, (Component), (mMass, mUseGravity, mIsKinematic, mVelocity, mAngularVelocity))

} // namespace engine
