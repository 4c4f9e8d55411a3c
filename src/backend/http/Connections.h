#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace backend {

class LaterAnswer;
struct HttpResponse;

/// The bytes of a whole HTTP/1.1 answer.
std::string AnswerBytes(const HttpResponse& response, bool close);

struct ConnectionLimits {
    /// Several games on one machine share an address, and each keeps a few connections open.
    std::size_t perAddress = 128;
    std::size_t total = 4096;
    /// For a request's line and headers, and then for its body, each as a whole.
    std::chrono::milliseconds headers{10'000};
    std::chrono::milliseconds body{20'000};
    /// Between the requests of a kept-alive connection.
    std::chrono::milliseconds idle{1'000};
    /// For writing an answer, and then for the client to end a connection that we are closing.
    std::chrono::milliseconds writing{10'000};
    std::size_t headerBytes = 64 * 1024;
    std::size_t bodyBytes = 512 * 1024;
    std::size_t workers = 16;
    std::size_t requestsPerConnection = 10'000;
};

struct Peer {
    std::string address;
    int port = 0;
    std::string localAddress;
    int localPort = 0;
};

/// What answering one whole request gave.
struct Exchange {
    std::string answer;
    bool close = false;
    /// Set when the answer comes later; `answer` is then ignored.
    std::shared_ptr<LaterAnswer> later;
};

/// Reads the requests of every connection on one thread, and hands each one, once it has arrived whole, to a few
/// workers. A slow or idle client therefore holds no worker, only its buffer, and it gets a deadline for its headers
/// and for its body. Requests that arrive together on one connection are answered in order.
class Connections {
public:
    /// Answers one request, given as its bytes. `last` asks that the answer close the connection.
    using Answer = std::function<Exchange(const std::string& request, const Peer& peer, bool last)>;

    /// Speaks TLS when given a context for it.
    Connections(ConnectionLimits limits, Answer answer, ssl_ctx_st* tls = nullptr);
    ~Connections();

    /// Takes over an accepted socket, from any thread.
    void Adopt(int socket);

    /// Closes every connection and returns once every running answer has.
    void Stop();

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    void React();
    void Wake();
    void TakeAdopted();
    void TakeFinished();
    void Read(Connection& connection);
    void StartRequests(Connection& connection);
    void Dispatch(Connection& connection);
    void Finish(Connection& connection, std::string answer, bool close);
    void EndAfterWriting(Connection& connection);
    void Flush(Connection& connection);
    void Watch(Connection& connection);
    void Close(int socket);
    void Sweep();
    void Work();

    /// How many bytes, 0 when none can move now, and nothing once the connection has ended or failed.
    std::optional<std::size_t> Receive(Connection& connection, char* bytes, std::size_t size);
    std::optional<std::size_t> Send(Connection& connection, const char* bytes, std::size_t size);
    std::optional<std::size_t> WaitForTls(Connection& connection, int result);

    const ConnectionLimits mLimits;
    const Answer mAnswer;
    ssl_ctx_st* const mTls;
    int mPoll = -1;
    int mWakeUp = -1;
    std::thread mReactor;
    std::vector<std::thread> mWorkers;

    std::mutex mMutex;
    std::condition_variable mWorkToDo;
    bool mStopping = false;
    std::vector<int> mAdopted;
    std::deque<std::function<void()>> mJobs;
    std::vector<std::pair<std::uint64_t, Exchange>> mFinished;

    // The reactor's own.
    std::map<int, std::unique_ptr<Connection>> mConnections;
    std::map<std::uint64_t, int> mSockets;
    std::map<std::string, std::size_t> mPerAddress;
    std::uint64_t mLastId = 0;
};

} // namespace backend
