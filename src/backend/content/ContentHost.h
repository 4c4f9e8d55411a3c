#pragma once

#include "backend/economy/Economy.h"
#include "backend/http/HttpServer.h"
#include "backend/storage/Database.h"

namespace backend {

struct ContentFolders {
    /// The packer's output, with "remote" for the bundles and "web" for pictures and videos.
    std::filesystem::path packed;
    /// A folder of web pages for each language, named by its code.
    std::filesystem::path pages;
    /// The pictures that the operator added to news.
    std::filesystem::path uploads;
};

/// The content server (manifest, core data, bundles) and the maker's web site, whose pages are in the language that a
/// request's Accept-Language asks for, where there is one.
void AddContentHost(HttpServer& server, Database& database, const Economy& economy, const ContentFolders& folders);

} // namespace backend
