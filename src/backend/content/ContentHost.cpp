/*
 * Serves the game's content, the web pages and the uploaded pictures. Content requests are matched
 * against the folders in the manifest, which is read from the database each time, so an operator's
 * edit applies from the next request. Pages are looked up by the languages the browser accepts,
 * then in the default one. File paths taken from a request go through PathBelow, which confines
 * them to their folder, and the files are then handed to the server by path.
 */
#include "backend/content/ContentHost.h"

#include "backend/api/SealedAnswer.h"
#include "backend/content/Manifest.h"
#include "backend/content/WebPage.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <ranges>

namespace backend {
namespace {

namespace fs = std::filesystem;

const std::string kContentPrefix = "/content/Prod/Android/";
const std::string kCoreDataPath = "data/CoreDataResponse";

std::string ContentTypeOf(const fs::path& file)
{
    static const std::map<fs::path, std::string> types = {{".png", "image/png"},
                                                          {".jpg", "image/jpeg"},
                                                          {".jpeg", "image/jpeg"},
                                                          {".mp4", "video/mp4"},
                                                          {".webm", "video/webm"}};
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// Nothing when the path would leave the folder.
std::optional<fs::path> PathBelow(const fs::path& folder, const std::string& relativePath)
{
    const fs::path path = relativePath;
    // An absolute path would replace the folder when joined to it. ".." is compared with whole
    // parts, so "a/../b" is refused and "a..b/c" passes. A zero character would cut the name short
    // when it reaches the system.
    const bool staysInside = path.is_relative() && std::ranges::count(path, fs::path("..")) == 0 &&
                             relativePath.find('\0') == std::string::npos;
    return staysInside ? std::optional(folder / path) : std::nullopt;
}

std::optional<std::string> ReadBelow(const fs::path& folder, const std::string& relativePath)
{
    const std::optional<fs::path> path = PathBelow(folder, relativePath);
    return path ? engine::ReadFile(*path) : std::nullopt;
}

/// Sent from disk as it goes out, so that neither a large file nor a range of it is ever read whole.
HttpResponse FileBelow(const fs::path& folder, const std::string& relativePath)
{
    const std::optional<fs::path> path = PathBelow(folder, relativePath);
    // With an error code, a failed lookup counts as no file and gives 404 instead of an exception.
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error))
        return {404};
    return {.contentType = ContentTypeOf(relativePath), .file = *path};
}

protocol::ActiveFolderContainer CurrentManifest(Database& database)
{
    // The transaction ends on return, so none is held open while content is being served.
    Transaction db(database);
    return ManifestOf(db);
}

/// Every folder of the manifest holds the packed bundles, unless "versions" beside them has one of that name.
HttpResponse ServeContent(Database& database, const fs::path& packed, const HttpRequest& request)
{
    for (const protocol::ActiveFolderVersion& version : CurrentManifest(database).activeFolders) {
        // The closing slash keeps a folder "v1" from claiming requests for "v10/".
        const std::string prefix = kContentPrefix + version.activeFolder + "/";
        if (!request.path.starts_with(prefix))
            continue;
        const std::string file = request.path.substr(prefix.size());
        // This answer is built here rather than read from disk, to point the game back at the
        // folder it asked in. The prefix loses its first slash because the root ends in one.
        if (file == kCoreDataPath)
            return SealedAnswer(engine::ToJson(protocol::CoreDataResponse{.BaseURL = request.root + prefix.substr(1)}),
                                {});
        // A folder's own directory replaces the shared one as a whole: a file missing there gives
        // 404 and is not looked for in "remote".
        const fs::path own = packed / "versions" / version.activeFolder;
        return FileBelow(is_directory(own) ? own : packed / "remote", file);
    }
    return {404};
}

/// Each language has a folder of pages, and each page there is its body, starting with its <h1>.
HttpResponse ServePage(const fs::path& pages, const Economy& economy, const HttpRequest& request)
{
    constexpr std::string_view kTitleStart = "<h1>";
    constexpr std::string_view kTitleEnd = "</h1>";
    // "/tw/help/" and "/tw/help" both become "help", and so find the same page.
    std::string name = request.path.substr(std::string_view("/tw/").size());
    if (name.ends_with('/'))
        name.pop_back();

    std::vector<std::string> languages = AcceptedLanguages(request.Header("Accept-Language"));
    // The default goes last, to be tried when none of the accepted languages has the page.
    languages.push_back(kDefaultLanguage);
    for (const std::string& language : languages) {
        // A missing page reads as empty text, fails the test for its heading and lets the next
        // language have its turn.
        const std::string html = ReadBelow(pages / language, name + ".html").value_or("");
        const std::size_t end = html.find(kTitleEnd);
        // "<h1>Rules</h1><p>Hi</p>" gives the title "Rules" and the body "<p>Hi</p>".
        if (html.starts_with(kTitleStart) && end != std::string::npos)
            return WebPage(html.substr(kTitleStart.size(), end - kTitleStart.size()),
                           html.substr(end + kTitleEnd.size()), 200, language);
    }
    // The page for a missing name uses the first accepted language that has a folder at all, even
    // though this page is not in it.
    const auto written =
        std::ranges::find_if(languages, [&pages](const auto& one) { return is_directory(pages / one); });
    const std::string& language = written == languages.end() ? kDefaultLanguage : *written;
    return WebPage(economy.Translate("Nothing here", language),
                   fmt::format("<p>{}</p>", economy.Translate("This stall has packed up.", language)), 404, language);
}

void AddFolder(HttpServer& server, const std::string& prefix, const fs::path& folder)
{
    server.Get(prefix + "*", [prefix, folder](const HttpRequest& request) {
        // Cutting off the whole prefix leaves "pictures/a.png" from "/web/pictures/a.png", without
        // the leading slash that PathBelow would refuse.
        return FileBelow(folder, request.path.substr(prefix.size()));
    });
}

} // namespace

void AddContentHost(HttpServer& server, Database& database, const Economy& economy, const ContentFolders& folders)
{
    // This name lies directly below the prefix, in no folder, so ServeContent would answer it with
    // 404.
    server.Get(kContentPrefix + "Versions4.txt",
               [&database](const HttpRequest&) { return SealedAnswer(engine::ToJson(CurrentManifest(database)), {}); });
    // The folders are copied into the handlers, but the database and economy are held by reference
    // and must outlive the server's use of them.
    server.Get(kContentPrefix + "*", std::bind_front(ServeContent, std::ref(database), folders.packed));
    server.Get("/tw/*", std::bind_front(ServePage, folders.pages, std::cref(economy)));
    AddFolder(server, "/web/", folders.packed / "web");
    AddFolder(server, "/uploads/", folders.uploads);
}

} // namespace backend
