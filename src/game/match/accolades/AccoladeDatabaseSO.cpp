#include "game/match/accolades/AccoladeDatabaseSO.h"

namespace game {

REGISTER_ASSET(AccoladeDatabaseSO)

} // namespace game
