#pragma once

#include "backend/http/HttpServer.h"

namespace backend {

/// Compressed and encrypted under a player's id, or under the default key when that is empty.
std::string Seal(const std::string& json, const std::string& key);
HttpResponse SealedAnswer(const std::string& json, const std::string& key);

} // namespace backend
