/*
 * Runs one Bullet step for the bodies in motion and the solid colliders near their paths. `Step`
 * builds temporary proxies, has `Load` copy each moving body's state into its proxy, adds them to
 * the solver's world, steps it, reads the collisions and has `Store` copy the results back.
 * Proxies last for one call while the solver stays, so they must leave the world before `Step`
 * returns. A collider has the same index in its proxy as its child shape, by which a contact finds
 * it.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.7f;
constexpr float kAngularDamping = 0.05f;
/// How far beyond a body's present path an obstacle is still worth handing to the solver.
constexpr float kObstacleReach = 1;

// `Physics` drops the solver when nothing is in motion and makes it anew later, and Bullet
// allocates these pools in full each time.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 64;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
}

/// Bullet keeps several contact points, as a box needs to lie still, only for its own kind of box.
std::unique_ptr<btCollisionShape> ShapeFor(const Solid& solid)
{
    if (solid.radius > 0)
        return std::make_unique<SolidShape>(solid);
    return std::make_unique<btBoxShape>(ToBullet(solid.halfSize));
}

} // namespace

/// A moving body, or one collider that stands in its way, for the length of a step.
struct Dynamics::Proxy {
    /// `origin` and `rotation` are the frame that the collider moves with.
    void AddPart(Collider& collider, const Vec3& origin, const Quat& rotation)
    {
        const Solid& solid = collider.WorldShape();
        const Quat toLocal = glm::inverse(rotation);
        colliders.push_back(&collider);
        // Bullet's compound shape keeps bare pointers to its children, and `parts` owns them.
        // Without rotation, a body at x 1 and a collider centred at x 3 give a child at x 2.
        shape.addChildShape(ToBullet(toLocal * (solid.center - origin), toLocal * solid.rotation),
                            parts.emplace_back(ShapeFor(solid)).get());
    }

    static const Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }

    RigidBody* owner = nullptr;
    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape shape{false};
    // Mass 0 makes a body static in Bullet, which is what an obstacle stays; `Load` sets the mass
    // of those with an owner.
    btRigidBody body{0, nullptr, &shape};
};

struct Dynamics::Solver {
    Solver() { world.setGravity({0, -kGravity, 0}); }

    void Add(Proxy& proxy, const Physics& physics)
    {
        // A body meets what the layer of its first solid collider meets, and nothing when it has none.
        LayerMask group;
        LayerMask meets;
        for (Layer other; other.index < Layer::kCount && !proxy.colliders.empty(); ++other.index) {
            const Layer own = proxy.colliders.front()->Object().GetLayer();
            group = group.With(own);
            if (physics.LayersMeet(own, other))
                meets = meets.With(other);
        }
        proxy.body.setUserPointer(&proxy);
        proxy.body.setFriction(kFriction);
        world.addRigidBody(&proxy.body, int(group.bits), int(meets.bits));
    }

    std::vector<Touch> Collisions()
    {
        std::vector<Touch> touches;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0)
                continue;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            const auto colliderOf = [](const btCollisionObject* object, std::size_t part) {
                const std::vector<Collider*>& colliders = Proxy::Of(object).colliders;
                // An index of -1 becomes a huge `size_t` and so falls back to the first collider.
                // There is one, as a body without colliders meets nothing.
                return colliders[part < colliders.size() ? part : 0];
            };
            touches.push_back({colliderOf(manifold.getBody0(), point.m_index0),
                               colliderOf(manifold.getBody1(), point.m_index1),
                               FromBullet(point.getPositionWorldOnB())});
        }
        return touches;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    // Declared last, as it refers to the four above and must be destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Dynamics::Dynamics(const Physics& physics) : mPhysics(physics), mSolver(std::make_unique<Solver>()) {}

Dynamics::~Dynamics() = default;

std::vector<Touch> Dynamics::Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders)
{
    // Bullet holds addresses within the proxies. A deque keeps them valid as it grows at the end,
    // where a vector would move its elements.
    std::deque<Proxy> proxies;
    for (RigidBody* body : bodies) {
        if (body->IsInMotion())
            proxies.emplace_back().owner = body;
    }

    std::vector<Extent> paths;
    std::vector<Collider*> obstacles;
    for (Collider* collider : colliders) {
        if (collider->mIsTrigger)
            continue;
        // So far each proxy has an owner, so a collider without a body matches none. Adding the
        // obstacles, whose owner is null, within this loop would break that.
        const auto proxy = std::ranges::find(proxies, collider->AttachedBody().Get(), &Proxy::owner);
        if (proxy == proxies.end()) {
            obstacles.push_back(collider);
            continue;
        }
        const RigidBody& body = *proxy->owner;
        proxy->AddPart(*collider, body.Object().Position(), body.Object().Rotation());
        const Extent path = collider->WorldBounds().Swept(body.mVelocity * Time::kFixedStep);
        // Bounds from 0 to 1 on an axis, with a move of 0.5, reach from -1 to 2.5.
        paths.push_back({path.min - kObstacleReach, path.max + kObstacleReach});
    }
    for (Proxy& proxy : proxies)
        Load(*proxy.owner, proxy);
    for (Collider* obstacle : obstacles) {
        if (std::ranges::any_of(paths, std::bind_front(&Extent::Overlaps, &obstacle->WorldBounds())))
            proxies.emplace_back().AddPart(*obstacle, Vec3(0), kNoRotation);
    }

    for (Proxy& proxy : proxies)
        mSolver->Add(proxy, mPhysics);
    // With 0 substeps Bullet makes a single step of exactly this length and carries no time over.
    mSolver->world.stepSimulation(Time::kFixedStep, 0);
    // Read before the removal below, which releases the manifolds.
    std::vector<Touch> collisions = mSolver->Collisions();
    for (Proxy& proxy : proxies) {
        mSolver->world.removeRigidBody(&proxy.body);
        if (proxy.owner)
            Store(proxy, *proxy.owner);
    }
    return collisions;
}

void Dynamics::Load(RigidBody& body, Proxy& proxy)
{
    const SceneObject& object = body.Object();
    const bool shapeless = proxy.colliders.empty();
    if (shapeless) {
        // It meets nothing, but needs a size to tumble by.
        const Solid unitBox{.halfSize = Vec3(0.5f)};
        proxy.shape.addChildShape(btTransform::getIdentity(), proxy.parts.emplace_back(ShapeFor(unitBox)).get());
    }
    btVector3 inertia;
    proxy.shape.calculateLocalInertia(body.mMass, inertia);
    proxy.body.setMassProps(body.mMass, inertia);
    // The object's origin serves as the centre of mass, wherever its colliders lie; `AddPart` has
    // placed them relative to it.
    proxy.body.setCenterOfMassTransform(ToBullet(object.Position(), object.Rotation()));
    proxy.body.setLinearVelocity(ToBullet(body.mVelocity));
    proxy.body.setAngularVelocity(ToBullet(body.mAngularVelocity));
    proxy.body.setDamping(0, kAngularDamping);
    // Must be set before the body joins the world, since Bullet hands out gravity on joining.
    if (!body.mUseGravity)
        proxy.body.setFlags(proxy.body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Pushes add to the velocities set above and need the mass and rotation: an impulse of 6 on a
    // mass of 2 adds 3. The exchange empties the list, so each acts once.
    for (const RigidBody::Push& push : std::exchange(body.mPushes, {}))
        proxy.body.applyImpulse(ToBullet(push.impulse), ToBullet(push.point - object.Position()));
}

void Dynamics::Store(const Proxy& proxy, RigidBody& body)
{
    body.Object().SetPosition(FromBullet(proxy.body.getCenterOfMassPosition()));
    body.Object().SetRotation(FromBullet(proxy.body.getOrientation()));
    body.mVelocity = FromBullet(proxy.body.getLinearVelocity());
    body.mAngularVelocity = FromBullet(proxy.body.getAngularVelocity());
}

} // namespace engine
