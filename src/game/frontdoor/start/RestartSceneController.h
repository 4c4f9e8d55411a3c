#pragma once

#include "game/Prelude.h"

namespace game {

/// Starts the game over. Its scene takes the place of whatever was open after a long absence.
class RestartSceneController final : public Component {
private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(RestartSceneController, (Component), ())

} // namespace game
