#pragma once

#include "backend/api/Api.h"

namespace backend {

/// Both boards count the wins since Monday, midnight UTC.
void AddLeaderboardEndpoints(Api& api);

} // namespace backend
