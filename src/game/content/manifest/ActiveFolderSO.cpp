/*
 * Registers ActiveFolderSO as an asset type of the game.
 */
#include "game/content/manifest/ActiveFolderSO.h"

namespace game {

REGISTER_ASSET(ActiveFolderSO)

} // namespace game
