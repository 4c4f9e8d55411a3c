#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
};

struct HttpResponse {
    int status = 200;
    std::string body = {};
    std::string contentType = "application/json";
};

/// The values of an HTML form's body, decoded.
std::map<std::string, std::string> ParseForm(const std::string& body);

/// Routes HTTP(S) requests to the services. Handlers run side by side, each connection on its own thread, so they may
/// block and must guard their own state. An exception that escapes one is logged and answered with 500.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    /// Sees every request, and answers it itself or by calling `next`.
    using Filter = std::function<HttpResponse(const HttpRequest&, const Handler& next)>;

    /// A longer body is refused with 413 before any handler sees it.
    static constexpr std::size_t kMaxBodyBytes = 512 * 1024;

    /// Serves TLS when given a certificate and its key, both in PEM form.
    explicit HttpServer(const std::filesystem::path& certificate = {}, const std::filesystem::path& key = {});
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
