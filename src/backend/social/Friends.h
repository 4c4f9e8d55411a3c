#pragma once

#include "backend/api/Api.h"

namespace backend {

/// Friend lists, requests and match invitations.
void AddFriendEndpoints(Api& api);

} // namespace backend
