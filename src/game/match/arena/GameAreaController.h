#pragma once

#include "game/Prelude.h"

namespace game {

/// The root of a level.
class GameAreaController final : public Component {
public:
    std::vector<Ref<SceneObject>> SeqTrgs;

    void SetRenderSettings() {}
    void SetCameraPosition(SceneObject*) {}
    void EnablePlayerLights(bool) {}
};

} // namespace game
