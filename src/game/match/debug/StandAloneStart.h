#pragma once

#include "game/Prelude.h"

namespace game {

/// Opens the game scene straight from the packed content, with no server, menu or lobby. The match controller, finding
/// no session, then hosts one and fills it with bots.
class StandAloneStart final : public Component {
public:
    Ref<SceneObject> mGameManagerTemplate;
    /// One for each round. With none, two different active levels are drawn.
    std::vector<int> mLevels;
    /// A bot plays the local seat too.
    bool mBotsOnly = false;

private:
    void OnStart() override;
    void OnPrecached(bool failed, const std::string& error, const std::string& bundle);
};
BOOST_DESCRIBE_STRUCT(StandAloneStart, (Component), (mGameManagerTemplate, mLevels, mBotsOnly))

} // namespace game
