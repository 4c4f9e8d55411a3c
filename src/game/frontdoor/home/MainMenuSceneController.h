#pragma once

namespace game {

/// The home panel.
class MainMenuSceneController {
public:
    /// The avatar makes its entrance the next time that the panel shows.
    static inline bool mPlayPlayerEnterAnimation = false;
};

} // namespace game
