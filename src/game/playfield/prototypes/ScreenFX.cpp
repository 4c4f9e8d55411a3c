/*
 * Registers the settings component under its own name with the engine.
 */
#include "game/playfield/prototypes/ScreenFX.h"

namespace game {

REGISTER_COMPONENT(ScreenFX)

} // namespace game
