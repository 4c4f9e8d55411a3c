#pragma once

#include "game/app/EnvironmentParameters.h"

namespace game {

/// As "TW_0123456789_20240501-1230_DirectTEST.log.gz". Without a usable player id, a new GUID stands before the time.
std::string PackedLogName(std::string_view playerId, DateTime localTime, std::string_view suffix,
                          EnvServerPointers server);
/// As "<new GUID>_20240501-12:30.log".
std::string PlainLogName(DateTime localTime);

} // namespace game
