/*
 * Finds the handler for each request and runs it behind a chain of filters. A worker of the
 * connections enters through Serve, which calls mChain; the filters run outermost first, and the
 * innermost call is Dispatch, which walks the routes in the order they were added. Workers read
 * the routes and the chain without a lock, so neither may change once serving has begun.
 * LaterAnswer is where a handler and a waiting receiver meet: whichever of Give and OnGiven comes
 * second makes the delivery.
 */
#include "backend/http/HttpServer.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>

namespace backend {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for a negative char, which a
// byte above 127 may be.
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
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string text(remoteAddress);
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1)
        return text;
    // An IPv4 client on an IPv6 socket shows up as a mapped address, whose first eight bytes are
    // zero. Without this case such clients would all share one /64 and so one allowance.
    constexpr std::array<unsigned char, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin()))
        return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    // Two digits for each byte, zeros included, so that every address of a network yields the same
    // key.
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

// Either stores the answer for OnGiven or takes the waiting callback. The callback runs after the
// lock is released, so it may take its time or use this object again without a deadlock.
void LaterAnswer::Give(HttpResponse response)
{
    std::function<void(HttpResponse)> deliver;
    {
        const std::lock_guard lock(mMutex);
        if (mGiven)
            return;
        mGiven = true;
        if (!mDeliver) {
            mAnswer = std::move(response);
            return;
        }
        deliver = std::move(mDeliver);
    }
    deliver(std::move(response));
}

void LaterAnswer::OnGiven(std::function<void(HttpResponse)> deliver)
{
    std::optional<HttpResponse> answer;
    {
        const std::lock_guard lock(mMutex);
        if (!mAnswer) {
            mDeliver = std::move(deliver);
            return;
        }
        // Moving out of the optional alone would leave it engaged, and a second call would then
        // deliver an emptied answer.
        answer = std::exchange(mAnswer, std::nullopt);
    }
    deliver(std::move(*answer));
}

// The chain and the connections hold lambdas that capture this, so the object must not move;
// HttpServer keeps it behind a pointer.
class HttpServer::Implementation {
public:
    Implementation(const std::filesystem::path& certificate, const std::filesystem::path& key,
                   const ConnectionLimits& limits)
        : mChain([this](const HttpRequest& request) { return Dispatch(request); }),
          mConnections(
              limits, [this](const HttpRequest& request) { return Serve(request); }, certificate, key)
    {}

    void AddRoute(Route route) { mRoutes.push_back(std::move(route)); }

    // The old chain becomes the new filter's next. After adding A and then B, a request passes B,
    // A and then Dispatch.
    void AddFilter(Filter filter)
    {
        mChain = [filter = std::move(filter), next = std::move(mChain)](const HttpRequest& request) {
            return filter(request, next);
        };
    }

    std::string Start(const std::string& host, int port)
    {
        // Listen runs first, as an argument, so the root names the port really bound even when 0
        // was asked for.
        return RootOf(mConnections.Scheme(), host, mConnections.Listen(host, port));
    }

    void Stop() { mConnections.Stop(); }

private:
    HttpResponse Serve(const HttpRequest& request) const
    {
        // Stays 500 when the chain throws, since the assignment is then never reached.
        HttpResponse response{500};
        engine::Guarded(request.path, [&] { response = mChain(request); });
        return response;
    }

    HttpResponse Dispatch(const HttpRequest& request) const
    {
        bool pathIsKnown = false;
        for (const Route& route : mRoutes) {
            if (!route.Matches(request.path))
                continue;
            if (route.method == request.method)
                return route.handler(request);
            // Another route may have this path with the right method, so the search goes on. A
            // POST to a path that has only a GET route ends as 405.
            pathIsKnown = true;
        }
        return {pathIsKnown ? 405 : 404};
    }

    std::vector<Route> mRoutes;
    Handler mChain;
    /// Ends before the routes that its workers use.
    Connections mConnections;
};

HttpServer::HttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key,
                       const ConnectionLimits& limits)
    : mImplementation(std::make_unique<Implementation>(certificate, key, limits))
{}

HttpServer::~HttpServer()
{
    // Running handlers must finish while the routes and filters they use still exist.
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
