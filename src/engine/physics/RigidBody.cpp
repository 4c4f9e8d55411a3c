/*
 * Keeps a body in its world's `Physics` list from enable to disable, and tells from its settings,
 * velocities and waiting pushes whether it moves.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(RigidBody)

void RigidBody::Validate() const
{
    if (mMass <= 0)
        throw DataError("a body's mass must be above 0");
}

bool RigidBody::IsInMotion() const
{
    return !mIsKinematic && (mUseGravity || !mPushes.empty() || mVelocity != Vec3(0) || mAngularVelocity != Vec3(0));
}

void RigidBody::OnEnable()
{
    // Inactive colliders are cleared too, so that none keeps an answer from before this body was
    // enabled.
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>(Search::IncludeInactive))
        collider->mBody.reset();
    Object().GetWorld().Get<Physics>().mBodies.push_back(this);
}

void RigidBody::OnDisable()
{
    std::erase(Object().GetWorld().Get<Physics>().mBodies, this);
}

} // namespace engine
