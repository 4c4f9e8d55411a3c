/*
 * Answers casts and overlaps by going through the enabled colliders one by one, and drives the
 * fixed step. `Step` moves the bodies first and then has the tracker look for contacts, which thus
 * sees where the bodies ended up. The Bullet side lasts from the first step with a body in motion
 * until one without.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace engine {

Physics::Physics(World& world) : mContacts(std::make_unique<ContactTracker>(*this))
{
    world.On(FramePhase::Physics).Add(this, &Physics::Step);
}

Physics::~Physics() = default;

Physics& Physics::Current()
{
    return World::Current().Get<Physics>();
}

std::optional<CastHit> Physics::Raycast(const Ray& ray, float range, LayerMask layers) const
{
    return SphereCast(ray, 0, range, layers);
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, float range, LayerMask layers) const
{
    // Keeps an infinite range finite: multiplied by a zero component of the direction, it would
    // give NaN.
    range = std::min(range, kAnyDistance);
    const Solid sphere{.center = ray.origin, .radius = radius};
    const Vec3 motion = Normalized(ray.direction) * range;
    std::optional<CastHit> nearest;
    for (Collider* collider : mColliders) {
        if (!layers.Contains(collider->Object().GetLayer()))
            continue;
        const std::optional<Impact> impact = Sweep(sphere, motion, collider->WorldShape());
        // Fraction 0 means that the cast starts in the collider. Otherwise a fraction of 0.25 over
        // a range of 8 is a distance of 2.
        if (impact && impact->fraction > 0 && (!nearest || impact->fraction * range < nearest->distance))
            nearest = CastHit{collider, impact->point, impact->normal, impact->fraction * range};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) const
{
    const Solid sphere{.center = center, .radius = radius};
    const Extent bounds = sphere.Bounds();
    std::vector<Ref<Collider>> found;
    for (Collider* collider : mColliders) {
        if (layers.Contains(collider->Object().GetLayer()) && bounds.Overlaps(collider->WorldBounds()) &&
            Touches(sphere, collider->WorldShape()))
            found.emplace_back(collider);
    }
    return found;
}

void Physics::SetLayersMeet(Layer first, Layer second, bool meet)
{
    // Both directions are stored, so `LayersMeet` may be given the two layers in either order.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = mIgnored[layer.index];
        ignored = meet ? ignored.Without(other) : ignored.With(other);
    }
}

void Physics::Step()
{
    std::vector<Touch> collisions;
    if (std::ranges::any_of(mBodies, &RigidBody::IsInMotion)) {
        if (!mDynamics)
            mDynamics = std::make_unique<Dynamics>(*this);
        collisions = mDynamics->Step(mBodies, mColliders);
    } else {
        mDynamics.reset();
    }
    // Runs without a body in motion too, as triggers can also move by their transforms alone.
    mContacts->Step(mColliders, std::move(collisions));
}

} // namespace engine
