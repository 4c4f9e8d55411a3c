#pragma once

#include "game/Prelude.h"

namespace game {

/// A prototype's title scene.
class SceneManagerStart final : public Component {
public:
    /// Played by the `AudioSource` of the object tagged "Music".
    SoundName introTheme;

    void LoadGame();

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(SceneManagerStart, (Component), (introTheme, LoadGame))

} // namespace game
