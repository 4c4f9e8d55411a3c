#pragma once

#include "backend/api/Api.h"

namespace backend {

/// What the profile screen shows, of the player and of others.
void AddPlayerPageEndpoints(Api& api);

} // namespace backend
