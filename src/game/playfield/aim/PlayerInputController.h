#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks for a shot in every frame in which the pointer is held on its object, the unseen play area behind the HUD.
class PlayerInputController final : public Component {
public:
    void Init(Callback<> aPointerDownCallback);

private:
    void OnUpdate() override;

    Callback<> mPointerDownCallback;
};
BOOST_DESCRIBE_STRUCT(PlayerInputController, (Component), ())

} // namespace game
