#pragma once

#include "backend/api/Api.h"

namespace backend {

/// Launch, sign-in, registration, passwords, e-mail addresses, sign-out and deletion.
void AddAccountEndpoints(Api& api);

} // namespace backend
