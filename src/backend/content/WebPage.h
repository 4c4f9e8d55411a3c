#pragma once

#include "backend/http/HttpServer.h"

namespace backend {

/// Pages come in this language when the request asks for none that they are written in.
inline const std::string kDefaultLanguage = "en";

/// The languages that an Accept-Language header names, most wanted first, as primary tags in lower case: "de-AT" is
/// "de". A language weighted 0 is refused, and so left out, as is the wildcard. A tag is letters only, so that it can
/// name a folder.
std::vector<std::string> AcceptedLanguages(std::string_view header);

/// A page in the fair's colours, in the language of that code. Both texts are HTML, so nothing that a client sent may
/// go into them. A <section> of the body is a panel of its own.
HttpResponse WebPage(std::string_view title, std::string_view body, int status = 200, std::string_view language = "en");

} // namespace backend
