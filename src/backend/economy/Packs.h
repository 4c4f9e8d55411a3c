/*
 * Registers the requests that list the packs and sell them.
 */
#pragma once

#include "backend/api/Api.h"

namespace backend {

void AddPackEndpoints(Api& api);

} // namespace backend
