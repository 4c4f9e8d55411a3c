#pragma once

#include "game/Prelude.h"

namespace game {

/// How far a match had come. It is saved during play, so that the next start can report one that was left.
struct GameStateInProgress {
    int aLevelId = 0;
    int aRoundNumber = 0;
    int aTimeLeft = 0;
};
BOOST_DESCRIBE_STRUCT(GameStateInProgress, (), (aLevelId, aRoundNumber, aTimeLeft))

} // namespace game
