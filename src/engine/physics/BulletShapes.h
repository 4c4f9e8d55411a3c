#pragma once

// For the sources of this folder alone: no header that the game includes may include this one.

#include "engine/physics/Solid.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

namespace engine {

inline btVector3 ToBullet(const Vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// A solid about the origin. Its radius is what Bullet calls the margin.
class SolidShape final : public btConvexInternalShape {
public:
    explicit SolidShape(const Solid& solid) : mHalfSize(ToBullet(solid.halfSize))
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = solid.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        return {std::copysign(mHalfSize.x(), direction.x()), std::copysign(mHalfSize.y(), direction.y()),
                std::copysign(mHalfSize.z(), direction.z())};
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    /// That of the box around it.
    void calculateLocalInertia(btScalar mass, btVector3& inertia) const override
    {
        const btVector3 half = mHalfSize + btVector3(1, 1, 1) * getMargin();
        const btVector3 square = half * half;
        inertia = btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y()) * mass / 3;
    }

    const char* getName() const override { return "Solid"; }

private:
    btVector3 mHalfSize;
};

} // namespace engine
