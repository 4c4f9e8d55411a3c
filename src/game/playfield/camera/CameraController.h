#pragma once

#include "game/Prelude.h"

namespace game {

/// Fits the gallery's camera to the screen.
class CameraController final : public Component {
public:
    void Init() {}
};

} // namespace game
