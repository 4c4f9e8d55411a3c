#pragma once

#include "backend/http/Connections.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

struct HttpRequest {
    std::string method;
    /// Decoded, with its leading slash and without the query.
    std::string path;
    std::string body;
    /// The server's root as the client reached it, ending in a slash.
    std::string root;
    /// The same from the socket's own address, which a client cannot forge.
    std::string ownRoot;
    /// The peer's IP address, as the socket has it.
    std::string address;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
    /// The query's values, decoded.
    std::map<std::string, std::string> parameters;

    /// Both are empty when absent. A header's name may be in any case.
    std::string Header(std::string_view name) const;
    std::string Parameter(const std::string& name) const;
    /// `AddressShareOf(address)`.
    std::string AddressShare() const;
};

/// Whom a caller's share of a table or a limit is counted with: its IPv4 address, or its IPv6 network (the first 64
/// bits), since a single IPv6 host commonly has a whole network of addresses.
std::string AddressShareOf(std::string_view remoteAddress);

class LaterAnswer;

struct HttpResponse {
    int status = 200;
    std::string body = {};
    std::string contentType = "application/json";
    /// When set, the answer is this file's bytes in place of `body`, read from disk as they are sent, and only
    /// those of the range that a request asks for. A file that cannot be opened is answered with 404.
    std::filesystem::path file = {};
    /// Set by a handler that answers later. The rest is then ignored.
    std::shared_ptr<LaterAnswer> later = {};
};

/// An answer that a handler gives later, from any thread, such as that of a long poll. Until then the connection
/// waits and holds no thread.
class LaterAnswer {
public:
    /// Only the first answer counts.
    void Give(HttpResponse response);

    /// Delivers the answer once, at once if it has been given already.
    void OnGiven(std::function<void(HttpResponse)> deliver);

private:
    std::mutex mMutex;
    bool mGiven = false;
    std::optional<HttpResponse> mAnswer;
    std::function<void(HttpResponse)> mDeliver;
};

/// The values of an HTML form's body, decoded.
std::map<std::string, std::string> ParseForm(const std::string& body);

/// Routes HTTP(S) requests to the services. Handlers run side by side on a few workers, so they must guard their own
/// state, and one that would wait long answers later instead. An exception that escapes one is logged and answered
/// with 500. A request reaches a worker only once it has arrived whole (see Connections). A successful answer with an
/// empty body carries no record, and its status line has no reason phrase.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    /// Sees every request, and answers it itself or by calling `next`.
    using Filter = std::function<HttpResponse(const HttpRequest&, const Handler& next)>;

    /// A longer body is refused with 413 before any handler sees it.
    static constexpr std::size_t kMaxBodyBytes = 512 * 1024;

    /// Serves TLS when given a certificate and its key, both in PEM form.
    explicit HttpServer(const std::filesystem::path& certificate = {}, const std::filesystem::path& key = {},
                        const ConnectionLimits& limits = {});
    ~HttpServer();

    /// A path such as "/online/lobby/create" matches exactly; one that ends in "*" matches all that starts with the
    /// rest. The first route that matches answers. Add all routes and filters before Start().
    void Get(std::string path, Handler handler);
    void Post(std::string path, Handler handler);

    /// The filter added last is outermost.
    void AddFilter(Filter filter);

    /// Binds, starts serving and returns the root URL without a closing slash. Port 0 picks a free one.
    std::string Start(const std::string& host, int port);

    /// Returns once every running handler has.
    void Stop();

private:
    class Implementation;
    std::unique_ptr<Implementation> mImplementation;
};

} // namespace backend
