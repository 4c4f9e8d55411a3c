#pragma once

#include "backend/http/HttpServer.h"

namespace backend {

/// A page in the fair's colours. Both texts are HTML, so nothing that a client sent may go into them.
HttpResponse WebPage(std::string_view title, std::string_view body, int status = 200);

} // namespace backend
