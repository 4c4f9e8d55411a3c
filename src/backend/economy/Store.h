#pragma once

#include "backend/api/Api.h"

namespace backend {

/// Products bought with coins or gems, and through the platform's store.
void AddStoreEndpoints(Api& api);

} // namespace backend
