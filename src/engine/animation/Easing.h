#pragma once

#include "engine/core/Reflect.h"

namespace engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Step)
// clang-format on

/// Makes the `Back` easings overshoot by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress in [0, 1] to a share of the way: exactly 0 at the start and 1 at the end. `Step` stays 0 until then.
float Eased(Ease ease, float progress, float overshoot = kDefaultOvershoot);

} // namespace engine
