#pragma once

#include "game/Prelude.h"

namespace game {

/// Slides a menu panel on and off the screen.
class MenuPanelAnimationController final : public Component {
public:
    /// Runs when a slide-in or an immediate placement completes.
    Callback<> OnMenuSlideComplete;
};

} // namespace game
