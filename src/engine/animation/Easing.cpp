/*
 * Computes an easing by splitting its `Ease` value into a family and a direction. Each family has
 * only its "in" form in `EaseIn`; `Eased` mirrors that for "out" and joins two halves for
 * "in-out".
 */
#include "engine/animation/Easing.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// `Ease` lists these in the same order, each as in, out and in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut, Count };

/// A fall and three bounces, each half as long as the one before.
float Bounces(float t)
{
    // The fall lasts 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75.
    constexpr float kFalls = 2.75f;
    const float x = t * kFalls;
    // A parabola that reaches 1 at `halfWidth` either side of `middle` and dips to 1 - halfWidth²
    // between: 0.75 for the first bounce.
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t, float overshoot)
{
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
        return 1 - Bounces(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float progress, float overshoot)
{
    // The ends are settled first, as some formulas miss them: `Expo` would start at 2^-10.
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return progress;

    // `OutQuad` is 4 places after `InSine`: 4 / 3 = 1 is `Quad`, and 4 % 3 = 1 is `Out`.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / int(Direction::Count));
    const auto in = [=](float t) { return EaseIn(family, t, overshoot); };
    switch (Direction(index % int(Direction::Count))) {
    case Direction::In:
        return in(progress);
    case Direction::Out:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace engine
