#pragma once

#include "game/Prelude.h"

namespace game {

/// Draws the eye by swelling every few seconds.
class ObjectBounce final : public Component {
public:
    float bounceTimer = 1.5f;
    /// Clearing it ends the bouncing; set it and call `Bounce` to go on.
    bool active = true;

    void Bounce();

private:
    void OnCreate() override { ScheduleBounce(); }
    void ScheduleBounce();
};
BOOST_DESCRIBE_STRUCT(ObjectBounce, (Component), (bounceTimer, Bounce))

} // namespace game
