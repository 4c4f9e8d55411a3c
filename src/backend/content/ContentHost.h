#pragma once

#include "backend/http/HttpServer.h"
#include "backend/storage/Database.h"

namespace backend {

struct ContentFolders {
    /// The packer's output, with "remote" for the bundles and "web" for pictures and videos.
    std::filesystem::path packed;
    /// The bodies of the web pages, each starting with its <h1>.
    std::filesystem::path pages;
    /// The pictures that the operator added to news.
    std::filesystem::path uploads;
};

/// The content server (manifest, core data, bundles) and the maker's web site.
void AddContentHost(HttpServer& server, Database& database, const ContentFolders& folders);

} // namespace backend
