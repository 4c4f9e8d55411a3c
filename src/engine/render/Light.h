#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class LightKind { Point, Sun };
BOOST_DESCRIBE_ENUM(LightKind, Point, Sun)

/// Lights what the cameras that see its layer draw. A sun shines along its object's z; a camera uses the newest one,
/// and without one a lamp over its own shoulder. Point lights are worked out at the vertices, the first four only.
class Light final : public Component {
public:
    LightKind mKind = LightKind::Point;
    Color mColor;
    float mIntensity = 1;
    float mRange = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(Light, (Component), (mKind, mColor, mIntensity, mRange))

} // namespace engine
