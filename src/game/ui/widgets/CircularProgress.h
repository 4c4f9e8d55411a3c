#pragma once

#include "game/Prelude.h"

namespace game {

/// The busy spinner.
class CircularProgress final : public Component {
public:
    void showProcessing(SceneObject* target);
    void doneProcessing();
};

} // namespace game
