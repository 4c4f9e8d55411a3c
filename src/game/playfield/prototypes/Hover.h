#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns a decoration to and fro, and bobs it up and down.
class Hover final : public Component {
public:
    bool HoverActive = true;
    float degreesPerSecond = 15;
    /// Seconds from the middle of the swing to either end.
    float rotTmeLim = 5;
    float amplitude = 0.5f;
    /// Half-waves a second.
    float frequency = 1;

private:
    void OnStart() override { rotRngSecs = rotTmeLim; }
    void OnUpdate() override;

    /// Until the swing turns back.
    float rotRngSecs = 0;
    /// The middle of the bobbing.
    std::optional<Vec3> posOffset;
};
BOOST_DESCRIBE_STRUCT(Hover, (Component), (HoverActive, degreesPerSecond, rotTmeLim, amplitude, frequency))

} // namespace game
