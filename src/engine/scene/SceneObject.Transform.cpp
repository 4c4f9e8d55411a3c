/*
 * Caches an object's world matrix and rebuilds it on demand. The local setters just mark the
 * object and its subtree as stale, and `WorldMatrix` rebuilds from the stale ancestors down when
 * something reads it. `SetPosition` and `SetRotation` convert world values into the parent's space
 * and end in the local setters, so they share the same invalidation.
 */
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A rotation as it appears inside a space that the given scale mirrors.
Quat Mirrored(const Quat& rotation, const Vec3& scale)
{
    // A mirror turns the sign of a rotation's x, y or z by the product of the other two axes'
    // signs: scale (-1, 1, 1) keeps x and negates y and z. Doing it twice gives the rotation back,
    // so `SetRotation` can undo with it what `Rotation` applies.
    const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

} // namespace

void SceneObject::SetLocalPosition(const Vec3& position)
{
    // Setting the value it already has keeps the cached matrix and the version, so systems that
    // compare `TransformVersion` can go on skipping the object.
    if (std::exchange(mLocalPosition, position) != position)
        InvalidateTransform();
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    if (std::exchange(mLocalRotation, rotation) != rotation)
        InvalidateTransform();
}

void SceneObject::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(mLocalScale, scale) != scale)
        InvalidateTransform();
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (mTransformStale) {
        const glm::mat3 turn = glm::mat3_cast(mLocalRotation);
        // Scaling the rotation's columns gives translation * rotation * scale without two further
        // matrix products.
        const Mat4 local(Vec4(turn[0] * mLocalScale.x, 0), Vec4(turn[1] * mLocalScale.y, 0),
                         Vec4(turn[2] * mLocalScale.z, 0), Vec4(mLocalPosition, 1));
        mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
        mTransformStale = false;
        // The version rises on a rebuild, not on a change, so several moves between two reads
        // count once.
        ++mTransformVersion;
    }
    return mWorldMatrix;
}

Quat SceneObject::Rotation() const
{
    return Parent() ? mParent->Rotation() * Mirrored(mLocalRotation, mParent->WorldScale()) : mLocalRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return Parent() ? mParent->WorldScale() * mLocalScale : mLocalScale;
}

void SceneObject::SetPosition(const Vec3& position)
{
    SetLocalPosition(Parent() ? mParent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation)
{
    const Quat local =
        Parent() ? Mirrored(glm::inverse(mParent->Rotation()) * rotation, mParent->WorldScale()) : rotation;
    // Normalizing keeps rounding errors from piling up when a rotation is read and written back
    // repeatedly.
    SetLocalRotation(glm::normalize(local));
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const
{
    // Something scaled to nothing, as at the start of a pop-in, has no inverse.
    const glm::mat3 basis(WorldMatrix());
    return glm::determinant(basis) != 0 ? glm::inverse(basis) * (world - Position()) : Vec3(0);
}

std::uint32_t SceneObject::TransformVersion() const
{
    // A pending change has not raised the version yet, so the rebuild is forced first.
    WorldMatrix();
    return mTransformVersion;
}

void SceneObject::InvalidateTransform()
{
    // Whatever hangs under a stale object is stale already.
    if (std::exchange(mTransformStale, true))
        return;
    // The early return above relies on `WorldMatrix` refreshing a parent before its child and on
    // `Link` marking a child that arrives.
    for (const auto& child : mChildren)
        child->InvalidateTransform();
}

} // namespace engine
