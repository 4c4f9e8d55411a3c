#pragma once

#include "engine/render/Camera.h"
#include "game/playfield/aim/Joystick.h"

namespace game {

/// Moves the reticle of the alternative input mode with the joystick, and keeps it on the screen.
class JS_Reticle final : public Component {
public:
    Ref<Joystick> _joyStick;
    /// Unset on an overlay canvas, whose world units are pixels.
    OptionalRef<Camera> mUICam;
    /// Pixels a frame.
    float speed = 1;
    /// The stick's dead zone on each axis.
    float mvePt = 0.33f;
    /// The reticle's size in pixels.
    float rtWd = 100;
    float rtHt = 100;

    void InitReticle();

private:
    void OnStart() override { InitReticle(); }
    void OnUpdate() override;
    float StepFor(float deflection) const;
};
BOOST_DESCRIBE_STRUCT(JS_Reticle, (Component), (_joyStick, mUICam, speed, mvePt, rtWd, rtHt))

} // namespace game
