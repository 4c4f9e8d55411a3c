#pragma once

#include "backend/api/Call.h"

namespace backend {

/// The data's values with the operator's overrides on top.
protocol::ClientConfig ClientConfigOf(Call& call);

/// Throws std::runtime_error for a key that the configuration does not have.
void OverrideClientConfig(Transaction& db, const std::string& key, const std::string& value);

} // namespace backend
