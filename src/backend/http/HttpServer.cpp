#include "backend/http/HttpServer.h"

#include "backend/http/ConnectionThreads.h"
#include "engine/core/Log.h"

#include <httplib.h>

namespace backend {
namespace {

constexpr std::size_t kRequestsPerConnection = 10'000;
constexpr time_t kKeepAliveSeconds = 1;

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

class GrowingQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { mThreads.Run(std::move(job)); }
    void shutdown() override { mThreads.Drain(); }

private:
    ConnectionThreads mThreads;
};

struct Route {
    std::string method;
    std::string path;
    HttpServer::Handler handler;

    bool Matches(std::string_view wanted) const
    {
        return path.ends_with('*') ? wanted.starts_with(std::string_view(path).substr(0, path.size() - 1))
                                   : wanted == path;
    }
};

} // namespace

std::string HttpRequest::Header(std::string_view name) const
{
    return ValueOrEmpty(headers, LowerCase(name));
}

std::string HttpRequest::Parameter(const std::string& name) const
{
    return ValueOrEmpty(parameters, name);
}

std::map<std::string, std::string> ParseForm(const std::string& body)
{
    httplib::Params values;
    httplib::detail::parse_query_text(body, values);
    return {values.begin(), values.end()};
}

class HttpServer::Implementation {
public:
    Implementation(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : mScheme(certificate.empty() ? "http" : "https"),
          mServer(certificate.empty() ? std::make_unique<httplib::Server>()
                                      : std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())),
          mChain([this](const HttpRequest& request) { return Dispatch(request); })
    {
        if (!mServer->is_valid())
            throw std::runtime_error("cannot use the certificate " + certificate.string() + " with that key");

        mServer->new_task_queue = [] { return std::make_unique<GrowingQueue>().release(); };
        mServer->set_tcp_nodelay(true);
        mServer->set_keep_alive_max_count(kRequestsPerConnection);
        mServer->set_keep_alive_timeout(kKeepAliveSeconds);
        mServer->set_payload_max_length(kMaxBodyBytes);
        // The library's own options share the port, which would let two backends split one player's requests.
        mServer->set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            mSocket = socket;
        });
        mServer->set_pre_routing_handler(RefuseUnbounded);

        const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
        mServer->Get(".*", serve);
        mServer->Post(".*", serve);
    }

    void AddRoute(Route route) { mRoutes.push_back(std::move(route)); }

    void AddFilter(Filter filter)
    {
        mChain = [filter = std::move(filter), next = std::move(mChain)](const HttpRequest& request) {
            return filter(request, next);
        };
    }

    std::string Start(const std::string& host, int port)
    {
        const int bound = port == 0 ? mServer->bind_to_any_port(host) : mServer->bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        // The library's backlog of five drops connections that arrive together.
        listen(mSocket, SOMAXCONN);

        mListener = std::thread([this] { mServer->listen_after_bind(); });
        // A stop that comes before the listener runs would be lost.
        while (!mServer->is_running())
            std::this_thread::yield();
        return RootAt(host, bound);
    }

    void Stop()
    {
        if (!mListener.joinable())
            return;
        mServer->stop();
        mListener.join();
    }

private:
    std::string RootAt(const std::string& host, int port) const
    {
        const bool version6 = host.find(':') != std::string::npos;
        return fmt::format("{}://{}:{}", mScheme, version6 ? "[" + host + "]" : host, port);
    }

    /// The size limit holds only for a body whose length is stated and that is not compressed. A list of
    /// ranges would have the library copy a file into memory once for each.
    static httplib::Server::HandlerResponse RefuseUnbounded(const httplib::Request& in, httplib::Response& out)
    {
        const bool reads = in.method == "GET" || in.method == "HEAD";
        const bool bounded = in.has_header("Content-Length") && !in.has_header("Transfer-Encoding") &&
                             !in.has_header("Content-Encoding");
        if ((reads || bounded) && in.ranges.size() <= 1)
            return httplib::Server::HandlerResponse::Unhandled;
        out.status = 400;
        out.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    }

    void Serve(const httplib::Request& in, httplib::Response& out) const
    {
        HttpRequest request{.method = in.method == "HEAD" ? "GET" : in.method, .path = in.path, .body = in.body};
        request.ownRoot = RootAt(in.local_addr, in.local_port) + "/";
        request.address = in.remote_addr;
        request.root = in.has_header("Host") ? mScheme + "://" + in.get_header_value("Host") + "/" : request.ownRoot;
        request.parameters = {in.params.begin(), in.params.end()};
        for (const auto& [name, value] : in.headers)
            request.headers.emplace(LowerCase(name), value);

        HttpResponse response{500};
        engine::Guarded(request.path, [&] { response = mChain(request); });
        // Left unset, the status becomes 206 for a request that asked for a range.
        if (response.status != 200)
            out.status = response.status;
        if (!response.body.empty())
            out.set_content(response.body, response.contentType);
    }

    HttpResponse Dispatch(const HttpRequest& request) const
    {
        bool pathIsKnown = false;
        for (const Route& route : mRoutes) {
            if (!route.Matches(request.path))
                continue;
            if (route.method == request.method)
                return route.handler(request);
            pathIsKnown = true;
        }
        return {pathIsKnown ? 405 : 404};
    }

    const std::string mScheme;
    std::unique_ptr<httplib::Server> mServer;
    socket_t mSocket = INVALID_SOCKET;
    std::vector<Route> mRoutes;
    Handler mChain;
    std::thread mListener;
};

HttpServer::HttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : mImplementation(std::make_unique<Implementation>(certificate, key))
{}

HttpServer::~HttpServer()
{
    Stop();
}

void HttpServer::Get(std::string path, Handler handler)
{
    mImplementation->AddRoute({"GET", std::move(path), std::move(handler)});
}

void HttpServer::Post(std::string path, Handler handler)
{
    mImplementation->AddRoute({"POST", std::move(path), std::move(handler)});
}

void HttpServer::AddFilter(Filter filter)
{
    mImplementation->AddFilter(std::move(filter));
}

std::string HttpServer::Start(const std::string& host, int port)
{
    return mImplementation->Start(host, port);
}

void HttpServer::Stop()
{
    mImplementation->Stop();
}

} // namespace backend
