#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {

REGISTER_ASSET(WeaponDatabaseSO)

} // namespace game
