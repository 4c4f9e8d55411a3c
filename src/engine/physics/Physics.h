#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class ContactTracker;
class Dynamics;

struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point{};
    Vec3 normal{};
    /// How far the ray, or the sphere's centre, went.
    float distance = 0;
};

/// The world's colliders and bodies. Queries find triggers too, and see every transform as it is at the call.
class Physics final : public Tracked {
public:
    static constexpr float kAnyDistance = 1e5f;

    explicit Physics(World& world);
    ~Physics() override;

    static Physics& Current();

    /// The nearest collider on the way, leaving out those that the cast starts in.
    std::optional<CastHit> Raycast(const Ray& ray, float range = kAnyDistance,
                                   LayerMask layers = LayerMask::All()) const;
    std::optional<CastHit> SphereCast(const Ray& ray, float radius, float range = kAnyDistance,
                                      LayerMask layers = LayerMask::All()) const;
    /// In the order in which the colliders were enabled.
    std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                             LayerMask layers = LayerMask::All()) const;

    /// Whether colliders of two layers have contacts. At first all do.
    void SetLayersMeet(Layer first, Layer second, bool meet);
    bool LayersMeet(Layer first, Layer second) const { return !mIgnored[first.index].Contains(second); }

private:
    friend class Collider;
    friend class RigidBody;

    void Step();

    std::vector<Collider*> mColliders;
    std::vector<RigidBody*> mBodies;
    std::array<LayerMask, Layer::kCount> mIgnored{};
    std::unique_ptr<ContactTracker> mContacts;
    /// Exists only while a body is in motion.
    std::unique_ptr<Dynamics> mDynamics;
};

} // namespace engine
