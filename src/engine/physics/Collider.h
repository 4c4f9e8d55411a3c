#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class RigidBody;

struct Contact {
    Collider& own;
    Collider& other;
    /// Where they first met, which a fast collider has already left behind.
    Vec3 point;
};

/// Implemented by a component that wants the contacts of the colliders on its object or under its `RigidBody`.
/// It is told during the fixed step, earliest contact first, even while it is disabled.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter(const Contact&) {}
    /// Not when either was destroyed.
    virtual void OnTriggerExit(const Contact&) {}
    /// Neither is a trigger, and a `RigidBody` moves at least one.
    virtual void OnCollisionEnter(const Contact&) {}
};

/// A shape that casts, overlaps and contacts find while it is enabled. It follows its object's transform and layer.
class Collider : public Component {
public:
    /// Others pass through it.
    bool mIsTrigger = false;

    const Vec3& Center() const { return mCenter; }
    /// As it stands now.
    const Solid& WorldShape() const;
    const Extent& WorldBounds() const;
    /// The body on its object or the nearest above, if any.
    Ref<RigidBody> AttachedBody() const;

    void OnFieldsChanged() override { mShapeVersion.reset(); }

private:
    friend class ContactTracker;
    friend class RigidBody;

    /// Sets the half size and the radius for a world scale without signs.
    virtual void Measure(Solid& shape, const Vec3& scale) const = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnParentChanged() override { mBody.reset(); }

    Vec3 mCenter{};

    mutable Solid mShape;
    mutable Extent mBounds;
    mutable std::optional<std::uint32_t> mShapeVersion;
    mutable std::optional<Ref<RigidBody>> mBody;
    /// Where the last fixed step left it.
    std::optional<Vec3> mFormerCenter;
    /// Whether a listener was among that many components.
    bool mHasListener = false;
    std::size_t mComponentsSearched = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (mIsTrigger), (), (mCenter))
};

class BoxCollider final : public Collider {
public:
    const Vec3& Size() const { return mSize; }
    /// Signs make no difference.
    void SetSize(const Vec3& size);

private:
    void Measure(Solid& shape, const Vec3& scale) const override;

    Vec3 mSize{1};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (mSize))
};

/// Stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
private:
    void Measure(Solid& shape, const Vec3& scale) const override;

    float mRadius = 0.5f;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (), (), (mRadius))
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
private:
    void Measure(Solid& shape, const Vec3& scale) const override;

    float mRadius = 0.5f;
    /// From tip to tip.
    float mHeight = 2;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (), (), (mRadius, mHeight))
};

} // namespace engine
