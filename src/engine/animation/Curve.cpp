/*
 * Evaluates a curve piece by piece between neighbouring keys, and reads its keys from content.
 */
#include "engine/animation/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const
{
    if (mKeys.empty())
        return 0;
    // The first key strictly later than `time`. Of two keys at the same time the second therefore
    // applies from then on, and `span` below is never 0.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == mKeys.end())
        return from.value;

    // The cubic with the keys' values and slopes at its ends.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With flat tangents, halfway from 0 to 10 gives 10 * 0.25 * 2 = 5.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void Codec<Curve>::Read(const Value& value, Curve& curve, ReadContext&)
{
    if (value.IsNumber()) {
        curve = {{0, float(value.AsReal())}};
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Value& item : value.Items()) {
        auto numbers = FromValue<std::vector<float>>(item);
        if (numbers.size() != 2 && numbers.size() != 4)
            throw DataError("a key is [time, value] or [time, value, inTangent, outTangent]");
        // Equal times pass, which lets a curve jump.
        if (!keys.empty() && numbers[0] < keys.back().time)
            throw DataError("the keys are not in order of time");
        // Tangents left out become 0.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    curve = Curve(std::move(keys));
}

} // namespace engine
