#pragma once

#include "backend/api/Api.h"

namespace backend {

/// The sale bundles.
void AddDealEndpoints(Api& api);

} // namespace backend
