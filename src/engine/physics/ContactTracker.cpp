/*
 * Compares the touches of this fixed step with those of the last and tells the listeners the
 * difference. `Step` first measures how far each collider moved, then sweeps the pairs whose paths
 * overlap to find trigger touches; collisions between solids arrive ready-made from the caller. A
 * pair found in both steps is not reported again, so `mTriggers` and `mCollisions` must carry over
 * from one step to the next.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

/// A collider that is not swept and moves further than this in one step was put there, as at the end of a looping path,
/// and has touched nothing on the way.
constexpr float kLongestStride = 2;

using Hook = void (ContactListener::*)(const Contact&);

// The second lookup is left out when the body sits on the collider's own object, whose listeners
// would otherwise be told twice.
std::vector<Ref<ContactListener>> ListenersOf(const Collider& collider)
{
    std::vector<Ref<ContactListener>> listeners = collider.Object().GetComponents<ContactListener>();
    if (const Ref<RigidBody> body = collider.AttachedBody(); body && &body->Object() != &collider.Object())
        std::ranges::move(body->Object().GetComponents<ContactListener>(), std::back_inserter(listeners));
    return listeners;
}

void Tell(Collider& own, Collider& other, const Vec3& point, Hook hook)
{
    for (ContactListener* listener : ListenersOf(own)) {
        if (listener)
            Guarded(own.Name(), [&] { (listener->*hook)({own, other, point}); });
    }
}

/// An earlier contact of the same step may have taken either collider out of play.
bool IsInPlay(const Collider* collider)
{
    return collider && collider->IsActiveAndEnabled() && !collider->Object().IsBeingDestroyed();
}

bool Exists(const Collider* collider)
{
    return collider != nullptr;
}

/// Calls the hook for each of `touches` that `others` lacks and whose colliders both qualify.
void TellDifference(const std::vector<Touch>& touches, const std::vector<Touch>& others, Hook hook,
                    bool (*qualifies)(const Collider*))
{
    for (const Touch& touch : touches) {
        if (!qualifies(touch.first) || !qualifies(touch.second) ||
            std::ranges::any_of(others, std::bind_front(&Touch::IsSamePair, &touch)))
            continue;
        Collider& first = *touch.first;
        Collider& second = *touch.second;
        Tell(first, second, touch.point, hook);
        Tell(second, first, touch.point, hook);
    }
}

} // namespace

void ContactTracker::Step(const std::vector<Collider*>& colliders, std::vector<Touch> collisions)
{
    MeasureMoves(colliders);
    // `FindTouches` runs before the exchange, so `FindTouch` still reads last step's touches from
    // `mTriggers`.
    const std::vector<Touch> formerTriggers = std::exchange(mTriggers, FindTouches());
    const std::vector<Touch> formerCollisions = std::exchange(mCollisions, std::move(collisions));
    // An exit asks only that both colliders exist, so disabling one still ends its touch, whereas
    // an enter needs both in play.
    TellDifference(formerTriggers, mTriggers, &ContactListener::OnTriggerExit, &Exists);
    TellDifference(mTriggers, formerTriggers, &ContactListener::OnTriggerEnter, &IsInPlay);
    TellDifference(mCollisions, formerCollisions, &ContactListener::OnCollisionEnter, &IsInPlay);
}

bool ContactTracker::HasListener(Collider& collider)
{
    const Ref<RigidBody> body = collider.AttachedBody();
    const std::size_t count = collider.Object().Components().size() + (body ? body->Object().Components().size() : 0);
    // Listeners are searched for again only when the number of components changes. The count takes
    // in the collider itself, so it differs from the initial 0 at the first call.
    if (std::exchange(collider.mComponentsSearched, count) != count)
        collider.mHasListener = !ListenersOf(collider).empty();
    return collider.mHasListener;
}

void ContactTracker::MeasureMoves(const std::vector<Collider*>& colliders)
{
    mMovers.clear();
    for (Collider* collider : colliders) {
        const Vec3 center = collider->WorldShape().center;
        const bool listens = HasListener(*collider);
        Vec3 motion = center - std::exchange(collider->mFormerCenter, center).value_or(center);
        // A solid that goes from x 0 to x 5 exceeds the stride and counts as standing still at 5;
        // a listening trigger keeps its motion of 5 and sweeps all of it.
        if (!(listens && collider->mIsTrigger) && glm::length(motion) > kLongestStride)
            motion = Vec3(0);
        mMovers.push_back({collider, motion, collider->mBounds.Swept(-motion), listens});
    }
}

std::optional<Touch> ContactTracker::FindTouch(const Mover& first, const Mover& second) const
{
    Collider& one = *first.collider;
    Collider& other = *second.collider;
    if (!(one.mIsTrigger || other.mIsTrigger) || &one.Object() == &other.Object() ||
        !mPhysics.LayersMeet(one.Object().GetLayer(), other.Object().GetLayer()) ||
        (one.AttachedBody() && one.AttachedBody() == other.AttachedBody()))
        return std::nullopt;

    // Seen from the second, which then stands still where it is now.
    const Vec3 motion = first.motion - second.motion;
    Solid start = one.mShape;
    start.center -= motion;
    const std::optional<Impact> impact = Sweep(start, motion, other.mShape);
    if (!impact)
        return std::nullopt;
    // The sweep holds the second collider at its final place, so the point is moved back to where
    // that collider was at the time: with a move of 4 and a fraction of 0.25, by 3.
    const Touch touch{&one, &other, impact->point - second.motion * (1 - impact->fraction), impact->fraction};
    // A known pair that overlapped at the start, moved, and no longer touches at the end has
    // parted; leaving it out brings on the exit.
    const bool left = impact->fraction == 0 && motion != Vec3(0) &&
                      std::ranges::any_of(mTriggers, std::bind_front(&Touch::IsSamePair, &touch)) &&
                      !Touches(one.mShape, other.mShape);
    return left ? std::nullopt : std::optional(touch);
}

std::vector<Touch> ContactTracker::FindTouches() const
{
    std::vector<Touch> touches;
    for (const Mover& listener : mMovers) {
        if (!listener.listens)
            continue;
        for (const Mover& other : mMovers) {
            // Two listeners would otherwise be paired twice: those at index 0 and 2 are paired at
            // 0 and skipped at 2. Equal addresses rule out a listener with itself.
            const bool seenAlready = other.listens && &other <= &listener;
            if (seenAlready || !listener.path.Overlaps(other.path))
                continue;
            if (std::optional<Touch> touch = FindTouch(listener, other))
                touches.push_back(std::move(*touch));
        }
    }
    std::ranges::stable_sort(touches, {}, &Touch::fraction);
    return touches;
}

} // namespace engine
