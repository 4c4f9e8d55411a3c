#include "backend/http/HttpServer.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/ssl.h>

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

/// Set by a handler on the worker that runs it, when its answer comes later.
thread_local std::shared_ptr<LaterAnswer> tLater;

/// One request that has arrived whole, and the answer written to it.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(const std::string& request, const Peer& peer) : mRequest(request), mPeer(peer) {}

    bool is_readable() const override { return mRead < mRequest.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override
    {
        const std::size_t count = std::min(size, mRequest.size() - mRead);
        std::copy_n(mRequest.data() + mRead, count, bytes);
        mRead += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        mAnswer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = mPeer.address;
        port = mPeer.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = mPeer.localAddress;
        port = mPeer.localPort;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

    std::string TakeAnswer() { return std::move(mAnswer); }

private:
    const std::string& mRequest;
    const Peer& mPeer;
    std::size_t mRead = 0;
    std::string mAnswer;
};

/// The library parses and answers each request, but Connections reads them: the library would give every
/// connection a thread of its own for as long as its client cares to keep it, and lose requests sent together.
class WholeRequestServer final : public httplib::Server {
public:
    std::function<void(socket_t)> adopt;

    Exchange Answer(const std::string& request, const Peer& peer, bool last)
    {
        RequestStream stream(request, peer);
        bool closed = false;
        tLater.reset();
        process_request(stream, last, closed, {});
        return {stream.TakeAnswer(), closed || last, std::exchange(tLater, nullptr)};
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        adopt(socket);
        return true;
    }
};

/// Hands each accepted socket on at once, on the listener's thread.
class HandingOn final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext MakeTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key)
{
    TlsContext context(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        throw std::runtime_error("cannot use the certificate " + certificate.string() + " with that key");
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return context;
}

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

std::string AddressShareOf(std::string_view remoteAddress)
{
    const std::string text(remoteAddress);
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1)
        return text;
    constexpr std::array<unsigned char, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin()))
        return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    return fmt::format("{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}::/64", bytes[0], bytes[1], bytes[2],
                       bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
}

std::string HttpRequest::AddressShare() const
{
    return AddressShareOf(address);
}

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
    Implementation(const std::filesystem::path& certificate, const std::filesystem::path& key,
                   const ConnectionLimits& limits)
        : mScheme(certificate.empty() ? "http" : "https"),
          mTls(certificate.empty() ? TlsContext(nullptr, &SSL_CTX_free) : MakeTlsContext(certificate, key)),
          mChain([this](const HttpRequest& request) { return Dispatch(request); })
    {
        auto server = std::make_unique<WholeRequestServer>();
        mConnections = std::make_unique<Connections>(
            limits,
            [server = server.get()](const std::string& request, const Peer& peer, bool last) {
                return server->Answer(request, peer, last);
            },
            mTls.get());
        server->adopt = [connections = mConnections.get()](socket_t socket) { connections->Adopt(socket); };
        server->new_task_queue = [] { return std::make_unique<HandingOn>().release(); };
        mServer = std::move(server);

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
        mConnections->Stop();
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
        if (response.later) {
            tLater = std::move(response.later);
            return;
        }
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
    TlsContext mTls;
    std::unique_ptr<httplib::Server> mServer;
    socket_t mSocket = INVALID_SOCKET;
    std::vector<Route> mRoutes;
    Handler mChain;
    std::thread mListener;
    /// Ends before the server whose requests it reads.
    std::unique_ptr<Connections> mConnections;
};

HttpServer::HttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key,
                       const ConnectionLimits& limits)
    : mImplementation(std::make_unique<Implementation>(certificate, key, limits))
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
