#pragma once

#include "engine/core/Reflect.h"

#include <initializer_list>

namespace engine {

/// A smooth function through keys, level before the first and after the last. With no keys it is 0.
/// In content: one number, or a list of `[time, value]` (flat there) and `[time, value, inTangent, outTangent]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    /// The keys are in order of time.
    Curve(std::initializer_list<Key> keys) : mKeys(keys) {}
    explicit Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {}

    float Evaluate(float time) const;
    bool IsEmpty() const { return mKeys.empty(); }

private:
    std::vector<Key> mKeys;
};

template <>
struct Codec<Curve> {
    static void Read(const Value& value, Curve& curve, ReadContext&);
};

} // namespace engine
