/*
 * Declares the registration of the endpoints for challenge progress and rewards.
 */
#pragma once

#include "backend/api/Api.h"

namespace backend {

void AddChallengeEndpoints(Api& api);

} // namespace backend
