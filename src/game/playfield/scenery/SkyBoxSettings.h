#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns the sky slowly.
class SkyBoxSettings final : public Component {
public:
    bool rotEnabled = true;
    /// Degrees a second.
    float rotateSpd = 1.2f;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(SkyBoxSettings, (Component), (rotEnabled, rotateSpd))

} // namespace game
