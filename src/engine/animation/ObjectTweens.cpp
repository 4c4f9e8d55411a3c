/*
 * Makes tweens that move, turn, scale, shake and punch an object. Plain ones go from the current
 * value to a target. Shakes and punches first lay out a list of offsets that starts and ends at
 * zero, then `OffsetAt` reads it as the tween's share grows, and the offset is applied to the
 * value the object had when the tween began. The functions that they return hold the object by
 * reference.
 */
#include "engine/animation/ObjectTweens.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

/// The offsets that a shake or punch passes at even intervals, from zero and back to zero.
using Swings = std::vector<Vec3>;

int SwingCount(int vibrato, float seconds)
{
    // At least two intervals, so that there is one swing between the zeros at the ends. A vibrato
    // of 10 over 0.5 seconds gives 5 intervals, and so 6 offsets.
    return std::max(2, int(float(vibrato) * seconds));
}

Swings ShakeSwings(const Shake& shake, float seconds)
{
    Random& random = Random::Shared();
    const int count = SwingCount(shake.vibrato, seconds);
    // Only the axes with some strength have a share in the direction, so that a shake on one axis swings fully.
    const Vec3 axes = glm::abs(glm::sign(shake.strength));
    Vec3 direction = Normalized(random.InsideUnitSphere() * axes);
    Swings swings{Vec3(0)};
    for (int i = 0; i < count - 1; ++i) {
        // With 5 intervals a fading shake swings at 1, 0.8, 0.6 and 0.4 of its strength.
        swings.push_back(direction * shake.strength * (shake.fadeOut ? 1 - float(i) / float(count) : 1));
        // The pivot is at right angles to the direction, so the angle below is fully the angle by
        // which the swing strays.
        const Vec3 pivot = Normalized(glm::cross(direction, random.InsideUnitSphere()));
        const Quat stray = glm::angleAxis(glm::radians(random.Range(-shake.randomness, shake.randomness)), pivot);
        // The next swing heads back through the centre. Masking the axes again removes what the
        // turn put on those without strength, and normalizing restores the full length.
        direction = Normalized(stray * -direction * axes);
    }
    swings.emplace_back(0);
    return swings;
}

Swings PunchSwings(const Vec3& amount, float seconds, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, seconds);
    Swings swings{Vec3(0)};
    for (int i = 0; i < count - 1; ++i)
        swings.push_back(amount * (1 - float(i) / float(count)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    swings.emplace_back(0);
    return swings;
}

Vec3 OffsetAt(const Swings& swings, float share)
{
    const float place = Clamp01(share) * float(swings.size() - 1);
    // The cap makes a share of 1 the end of the last interval instead of reading past the list.
    // With 6 offsets, a share of 0.5 is place 2.5, which eases to 0.75 of the way from offset 2 to
    // offset 3.
    const std::size_t from = std::min(std::size_t(place), swings.size() - 2);
    return Extrapolate(swings[from], swings[from + 1], Eased(Ease::OutQuad, place - float(from)));
}

/// `offset(share)` gives the degrees by which the object is turned from where it began.
template <class Offset>
Tween TweenTurn(SceneObject& object, float seconds, Offset offset)
{
    // The outer function takes the starting rotation when it is called, not when the tween is
    // made. The inner one turns from that each time, so offsets do not add up.
    return Tween(object, seconds, [&object, offset]() -> Tween::Apply {
        return [&object, offset, from = object.LocalRotation()](float share) {
            object.SetLocalRotation(from * Euler(offset(share)));
        };
    });
}

Tween SwingRotation(SceneObject& object, float seconds, const Swings& swings)
{
    // Linear, because `OffsetAt` already eases every swing; easing the whole as well would make
    // the intervals uneven.
    return TweenTurn(object, seconds, [swings](float share) { return OffsetAt(swings, share); }).Ease(Ease::Linear);
}

template <auto Get, auto Set>
Tween Swing(SceneObject& object, float seconds, const Swings& swings)
{
    const auto begin = [&object, swings]() -> Tween::Apply {
        // `rest` is a copy, so it stays put while the setter changes the object.
        return [&object, swings, rest = Vec3((object.*Get)())](float share) {
            (object.*Set)(rest + OffsetAt(swings, share));
        };
    };
    return Tween(object, seconds, begin).Ease(Ease::Linear);
}

template <auto Get, auto Set>
Tween TweenVector(SceneObject& object, Vec3 to, float seconds)
{
    return TweenProperty(object, std::bind_front(Get, &object), std::bind_front(Set, &object), to, seconds);
}

Tween TweenAlong(int axis, SceneObject& object, float to, float seconds)
{
    const auto get = [&object, axis] { return object.Position()[axis]; };
    const auto set = [&object, axis](float coordinate) {
        // The position is read anew at each step and only one coordinate replaced, so tweens on
        // different axes can run together.
        Vec3 position = object.Position();
        position[axis] = coordinate;
        object.SetPosition(position);
    };
    return TweenProperty(object, get, set, to, seconds);
}

} // namespace

Tween TweenMove(SceneObject& object, Vec3 to, float seconds)
{
    return TweenVector<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween TweenMoveX(SceneObject& object, float to, float seconds)
{
    return TweenAlong(0, object, to, seconds);
}

Tween TweenMoveY(SceneObject& object, float to, float seconds)
{
    return TweenAlong(1, object, to, seconds);
}

Tween TweenMoveZ(SceneObject& object, float to, float seconds)
{
    return TweenAlong(2, object, to, seconds);
}

Tween TweenLocalMove(SceneObject& object, Vec3 to, float seconds)
{
    return TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds)
{
    return TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds)
{
    return TweenScale(object, Vec3(to), seconds);
}

Tween TweenRotate(SceneObject& object, Vec3 toDegrees, float seconds)
{
    return Tween(object, seconds, [&object, to = Euler(toDegrees)]() -> Tween::Apply {
        return [&object, to, from = object.LocalRotation()](float share) {
            // The end is set to the target itself, free of the rounding in `slerp`, which takes
            // the shorter arc.
            object.SetLocalRotation(share == 1 ? to : glm::normalize(glm::slerp(from, to, share)));
        };
    });
}

Tween TweenShakePosition(SceneObject& object, float seconds, Shake shake)
{
    // The random swings are drawn here, once, while the resting position is taken when the tween
    // begins.
    return Swing<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, seconds,
                                                                              ShakeSwings(shake, seconds));
}

Tween TweenShakeRotation(SceneObject& object, float seconds, Shake shake)
{
    return SwingRotation(object, seconds, ShakeSwings(shake, seconds));
}

Tween TweenPunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity)
{
    // The amount is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return Swing<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(
        object, seconds, PunchSwings(amount, seconds, vibrato, elasticity));
}

} // namespace engine
