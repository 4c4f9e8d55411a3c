#pragma once

#include "backend/http/HttpServer.h"

namespace backend {

/// A page in the fair's colours, in the language of that code. Both texts are HTML, so nothing that a client sent may
/// go into them. A <section> of the body is a panel of its own.
HttpResponse WebPage(std::string_view title, std::string_view body, int status = 200, std::string_view language = "en");

} // namespace backend
