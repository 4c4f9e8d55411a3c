#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace backend {

struct HttpRequest;
struct HttpResponse;

struct ConnectionLimits {
    /// Several games on one machine share an address, and each keeps a few connections open.
    std::size_t perAddress = 128;
    std::size_t total = 4096;
    /// For a request's line and headers, and then for its body, each as a whole. The first request's also holds
    /// the TLS handshake.
    std::chrono::milliseconds headers{10'000};
    std::chrono::milliseconds body{20'000};
    /// Between the requests of a kept-alive connection.
    std::chrono::milliseconds idle{1'000};
    /// For an answer to make progress, and then for the client to end a connection that we are closing.
    std::chrono::milliseconds writing{10'000};
    std::size_t headerBytes = 64 * 1024;
    std::size_t bodyBytes = 512 * 1024;
    /// The next request of a connection is read only while its answers waiting to be sent hold less than this.
    std::size_t unsentBytes = 1024 * 1024;
    std::size_t workers = 16;
    std::size_t requestsPerConnection = 10'000;
};

/// "http://host:port", with an IPv6 host in brackets.
std::string RootOf(const std::string& scheme, const std::string& host, int port);

/// Serves HTTP/1.1, or HTTPS when given a certificate and its key in PEM form. One thread reads every connection's
/// requests, each one parsed as it arrives, and a few workers answer those that have arrived whole: a slow or idle
/// client holds no worker, only its buffer, and it gets a deadline for its headers and for its body. Requests sent
/// together on one connection are answered in order, and the next is read only once what waits unsent is small.
/// An answer that comes later holds neither a worker nor the reading thread.
class Connections {
public:
    /// Runs on a worker, once a request has arrived whole.
    using Answer = std::function<HttpResponse(const HttpRequest&)>;

    Connections(const ConnectionLimits& limits, Answer answer, const std::filesystem::path& certificate = {},
                const std::filesystem::path& key = {});
    ~Connections();

    /// "http" or "https".
    const std::string& Scheme() const;

    /// Binds and starts serving. Returns the port, which port 0 leaves to the system.
    int Listen(const std::string& host, int port);

    /// Closes every connection and returns once every running answer has.
    void Stop();

    /// Its connections know it.
    class Implementation;

private:
    std::unique_ptr<Implementation> mImplementation;
};

} // namespace backend
