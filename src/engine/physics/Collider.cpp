/*
 * Turns a collider's local fields into a solid in world space and keeps enabled colliders in the
 * list that `Physics` reads. `WorldShape` fills the cached shape and bounds through the type's own
 * `Measure`, and refills them once the transform's version differs or `OnFieldsChanged` has
 * cleared the stored one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)

const Solid& Collider::WorldShape() const
{
    const SceneObject& object = Object();
    const std::uint32_t version = object.TransformVersion();
    if (std::exchange(mShapeVersion, version) != version) {
        const glm::mat3 axes(object.WorldMatrix());
        mShape = {object.TransformPoint(mCenter), object.Rotation()};
        Measure(mShape, {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
        mBounds = mShape.Bounds();
    }
    return mShape;
}

const Extent& Collider::WorldBounds() const
{
    WorldShape();
    return mBounds;
}

Ref<RigidBody> Collider::AttachedBody() const
{
    // The outer optional tells a search that found no body from one not yet made, so a collider
    // without a body does not search again until its parent changes.
    if (!mBody)
        mBody = Object().GetComponentInParent<RigidBody>();
    return *mBody;
}

void Collider::OnEnable()
{
    // Without this, a collider enabled again elsewhere would seem to have travelled the gap in one
    // step.
    mFormerCenter.reset();
    Object().GetWorld().Get<Physics>().mColliders.push_back(this);
}

void Collider::OnStart()
{
    // By now its creator has placed it, and it has not yet moved by itself.
    mFormerCenter = WorldShape().center;
}

void Collider::OnDisable()
{
    std::erase(Object().GetWorld().Get<Physics>().mColliders, this);
}

void BoxCollider::SetSize(const Vec3& size)
{
    mSize = size;
    OnFieldsChanged();
}

void BoxCollider::Measure(Solid& shape, const Vec3& scale) const
{
    shape.halfSize = glm::abs(mSize) * scale / 2.0f;
}

void SphereCollider::Measure(Solid& shape, const Vec3& scale) const
{
    shape.radius = std::abs(mRadius) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Measure(Solid& shape, const Vec3& scale) const
{
    shape.radius = std::abs(mRadius) * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 at scale 1 give a half size of 0.5; a height below the diameter
    // gives 0, which leaves a sphere.
    shape.halfSize.y = std::max(std::abs(mHeight) * scale.y / 2 - shape.radius, 0.0f);
}

} // namespace engine
