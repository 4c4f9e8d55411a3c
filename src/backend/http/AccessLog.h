#pragma once

#include "backend/http/HttpServer.h"

namespace backend {

/// Writes a line for each request: Unix milliseconds, method, path, status and the answer's bytes. Headers, queries
/// and bodies hold secrets and stay out. A full log moves aside as ".old".
HttpServer::Filter AccessLogFilter(const std::filesystem::path& file);

} // namespace backend
