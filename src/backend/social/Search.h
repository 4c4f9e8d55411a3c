#pragma once

#include "backend/http/HttpServer.h"
#include "backend/storage/Database.h"

namespace backend {

/// The player search service. It reads the players table itself, so it is never out of date.
void AddSearchService(HttpServer& server, Database& database);

} // namespace backend
