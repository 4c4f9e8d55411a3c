#include "backend/http/Connections.h"

#include "backend/http/HttpServer.h"
#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

namespace backend {
namespace {

constexpr int kEventsAtOnce = 256;
constexpr int kSweepMilliseconds = 100;
constexpr std::size_t kReadBytes = 64 * 1024;
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start, end - start + 1);
}

/// What framing a request needs: where its body ends, and whether the connection can go on after it.
struct Framing {
    std::size_t bodyBytes = 0;
    bool closeAfter = false;
    bool expectsContinue = false;
};

/// A body whose length is not stated once and plainly, or that is too long, is left to the answer to refuse, and
/// the connection ends after it, since where the next request would begin is unknown.
Framing FramingOf(std::string_view headers, std::size_t mostBodyBytes)
{
    Framing framing;
    int lengths = 0;
    bool lengthIsValid = true;
    while (!headers.empty()) {
        const auto end = headers.find("\r\n");
        const std::string_view line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = LowerCase(Trimmed(line.substr(0, colon)));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            ++lengths;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), framing.bodyBytes);
            lengthIsValid = lengthIsValid && error == std::errc() && rest == value.data() + value.size();
        } else if (name == "transfer-encoding") {
            framing.closeAfter = true;
        } else if (name == "expect") {
            framing.expectsContinue = LowerCase(value) == "100-continue";
        }
    }
    if (lengths > 1 || !lengthIsValid || framing.bodyBytes > mostBodyBytes)
        framing.closeAfter = true;
    if (framing.closeAfter)
        framing.bodyBytes = 0;
    return framing;
}

std::pair<std::string, int> AddressOf(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto& version6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &version6.sin6_addr, text, sizeof text);
        std::string name = text;
        // A version 4 client of a socket that takes both is the same client as on a version 4 socket.
        if (name.starts_with("::ffff:") && name.find('.') != std::string::npos)
            name = name.substr(7);
        return {name, ntohs(version6.sin6_port)};
    }
    const auto& version4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &version4.sin_addr, text, sizeof text);
    return {text, ntohs(version4.sin_port)};
}

std::string_view ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Unknown";
    }
}

Peer PeerOf(int socket)
{
    Peer peer;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        std::tie(peer.address, peer.port) = AddressOf(address);
    length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        std::tie(peer.localAddress, peer.localPort) = AddressOf(address);
    return peer;
}

} // namespace

std::string AnswerBytes(const HttpResponse& response, bool close)
{
    std::string bytes = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: {}\r\n", response.status,
                                    ReasonOf(response.status), response.body.size(), close ? "close" : "Keep-Alive");
    if (!response.body.empty())
        bytes += fmt::format("Content-Type: {}\r\n", response.contentType);
    return bytes + "\r\n" + response.body;
}

struct Connections::Connection {
    enum class State {
        /// Waiting for the rest of a request.
        Reading,
        /// A worker has the request, or its answer comes later.
        Answering,
        /// Writing the last answer; then the client may end the connection.
        Closing,
    };

    std::uint64_t id = 0;
    int socket = -1;
    SSL* tls = nullptr;
    bool isHandshaken = false;
    /// TLS may need to write before it can read.
    bool tlsWantsToWrite = false;
    Peer peer;
    State state = State::Reading;
    std::string input;
    std::string output;
    std::size_t requests = 0;
    bool peerIsDone = false;
    bool wroteAll = false;
    bool isWatched = false;
    std::uint32_t watched = 0;

    /// The request that is being read.
    bool requestHasBegun = false;
    bool headersAreIn = false;
    std::size_t requestBytes = 0;
    Framing framing;
    Clock::time_point deadline;
    /// Of `output`, which is what is still to send.
    std::size_t written = 0;
    /// When the answer last made progress, and what the system still had to send then.
    Clock::time_point wroteAt;
    int unsent = 0;
};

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
        answer = std::exchange(mAnswer, std::nullopt);
    }
    deliver(std::move(*answer));
}

Connections::Connections(ConnectionLimits limits, Answer answer, ssl_ctx_st* tls)
    : mLimits(limits), mAnswer(std::move(answer)), mTls(tls)
{
    mPoll = epoll_create1(EPOLL_CLOEXEC);
    mWakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (mPoll < 0 || mWakeUp < 0)
        throw std::runtime_error("cannot watch connections");
    epoll_event event{.events = EPOLLIN, .data = {.fd = mWakeUp}};
    epoll_ctl(mPoll, EPOLL_CTL_ADD, mWakeUp, &event);
    for (std::size_t i = 0; i < mLimits.workers; ++i)
        mWorkers.emplace_back(&Connections::Work, this);
    mReactor = std::thread(&Connections::React, this);
}

Connections::~Connections()
{
    Stop();
    close(mWakeUp);
    close(mPoll);
}

void Connections::Adopt(int socket)
{
    {
        const std::lock_guard lock(mMutex);
        if (!mStopping) {
            mAdopted.push_back(socket);
            socket = -1;
        }
    }
    if (socket >= 0)
        close(socket);
    Wake();
}

void Connections::Stop()
{
    {
        const std::lock_guard lock(mMutex);
        if (mStopping)
            return;
        mStopping = true;
    }
    Wake();
    mWorkToDo.notify_all();
    mReactor.join();
    for (std::thread& worker : mWorkers)
        worker.join();
    std::vector<int> sockets;
    for (const auto& [socket, connection] : mConnections)
        sockets.push_back(socket);
    for (const int socket : sockets)
        Close(socket);
    for (const int socket : mAdopted)
        close(socket);
}

void Connections::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = write(mWakeUp, &one, sizeof one);
}

void Connections::React()
{
    std::array<epoll_event, kEventsAtOnce> events;
    auto lastSweep = Clock::now();
    while (true) {
        {
            const std::lock_guard lock(mMutex);
            if (mStopping)
                return;
        }
        const int count = epoll_wait(mPoll, events.data(), kEventsAtOnce, kSweepMilliseconds);
        for (int i = 0; i < count; ++i) {
            const int socket = events[i].data.fd;
            if (socket == mWakeUp) {
                std::uint64_t ignored = 0;
                [[maybe_unused]] const auto read = ::read(mWakeUp, &ignored, sizeof ignored);
                continue;
            }
            const auto found = mConnections.find(socket);
            if (found == mConnections.end())
                continue;
            Connection& connection = *found->second;
            // Nothing can reach a client that has reset the connection or closed both ways.
            if (events[i].events & (EPOLLHUP | EPOLLERR)) {
                Close(socket);
                continue;
            }
            if (events[i].events & (EPOLLIN | EPOLLRDHUP))
                Read(connection);
            if (mConnections.contains(socket) && (events[i].events & EPOLLOUT) && connection.tlsWantsToWrite) {
                connection.tlsWantsToWrite = false;
                Read(connection);
            }
            if (mConnections.contains(socket) && (events[i].events & EPOLLOUT))
                Flush(connection);
        }
        TakeAdopted();
        TakeFinished();
        if (Clock::now() - lastSweep >= std::chrono::milliseconds(kSweepMilliseconds)) {
            Sweep();
            lastSweep = Clock::now();
        }
    }
}

void Connections::TakeAdopted()
{
    std::vector<int> adopted;
    {
        const std::lock_guard lock(mMutex);
        adopted.swap(mAdopted);
    }
    for (const int socket : adopted) {
        Peer peer = PeerOf(socket);
        std::size_t& fromThere = mPerAddress[AddressShareOf(peer.address)];
        if (fromThere >= mLimits.perAddress || mConnections.size() >= mLimits.total) {
            if (fromThere == 0)
                mPerAddress.erase(AddressShareOf(peer.address));
            close(socket);
            continue;
        }
        ++fromThere;
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        auto connection = std::make_unique<Connection>();
        connection->id = ++mLastId;
        connection->socket = socket;
        connection->peer = std::move(peer);
        connection->deadline = Clock::now() + mLimits.headers;
        if (mTls) {
            connection->tls = SSL_new(mTls);
            SSL_set_fd(connection->tls, socket);
            SSL_set_accept_state(connection->tls);
        }
        mSockets[connection->id] = socket;
        Connection& added = *mConnections.emplace(socket, std::move(connection)).first->second;
        Watch(added);
    }
}

void Connections::TakeFinished()
{
    std::vector<std::pair<std::uint64_t, Exchange>> finished;
    {
        const std::lock_guard lock(mMutex);
        finished.swap(mFinished);
    }
    for (auto& [id, exchange] : finished) {
        const auto socket = mSockets.find(id);
        if (socket == mSockets.end())
            continue;
        Connection& connection = *mConnections.at(socket->second);
        if (!exchange.later) {
            Finish(connection, std::move(exchange.answer), exchange.close);
            continue;
        }
        // The answer goes the same way as a worker's, as soon as it is given.
        exchange.later->OnGiven([this, id, close = exchange.close](HttpResponse response) {
            Exchange given{.answer = AnswerBytes(response, close), .close = close};
            {
                const std::lock_guard lock(mMutex);
                mFinished.emplace_back(id, std::move(given));
            }
            Wake();
        });
    }
}

void Connections::Read(Connection& connection)
{
    const std::size_t mostBuffered = mLimits.headerBytes + mLimits.bodyBytes;
    while (!connection.peerIsDone && connection.input.size() < mostBuffered) {
        const std::size_t start = connection.input.size();
        connection.input.resize(start + kReadBytes);
        const std::optional<std::size_t> received = Receive(connection, connection.input.data() + start, kReadBytes);
        connection.input.resize(start + received.value_or(0));
        if (!received)
            connection.peerIsDone = true;
        else if (*received == 0)
            break;
    }
    if (connection.state == Connection::State::Closing) {
        // What comes after the last answer is dropped.
        connection.input.clear();
        if (connection.peerIsDone && connection.wroteAll)
            return Close(connection.socket);
    } else if (connection.state == Connection::State::Reading) {
        StartRequests(connection);
        if (!mConnections.contains(connection.socket))
            return;
    }
    // A request that has not arrived whole by the end never will.
    if (connection.peerIsDone && connection.state == Connection::State::Reading)
        return EndAfterWriting(connection);
    Watch(connection);
}

void Connections::StartRequests(Connection& connection)
{
    if (connection.state != Connection::State::Reading)
        return;
    if (!connection.headersAreIn) {
        // Empty lines between requests are allowed.
        const auto start = connection.input.find_first_not_of("\r\n");
        connection.input.erase(0, start == std::string::npos ? connection.input.size() : start);
        if (!connection.input.empty() && !connection.requestHasBegun) {
            // The headers' deadline runs from their first byte.
            connection.requestHasBegun = true;
            connection.deadline = Clock::now() + mLimits.headers;
        }
        const auto end = connection.input.find(kEndOfHeaders);
        if (end == std::string::npos) {
            if (connection.input.size() > mLimits.headerBytes)
                Finish(connection, AnswerBytes({431}, true), true);
            return;
        }
        if (end > mLimits.headerBytes)
            return Finish(connection, AnswerBytes({431}, true), true);
        const std::size_t headerBytes = end + kEndOfHeaders.size();
        connection.framing = FramingOf(std::string_view(connection.input).substr(0, end), mLimits.bodyBytes);
        connection.headersAreIn = true;
        connection.requestBytes = headerBytes + connection.framing.bodyBytes;
        connection.deadline = Clock::now() + mLimits.body;
        if (connection.framing.expectsContinue && connection.input.size() < connection.requestBytes) {
            connection.wroteAt = Clock::now();
            connection.output += kContinue;
        }
    }
    if (connection.input.size() >= connection.requestBytes)
        Dispatch(connection);
}

void Connections::Dispatch(Connection& connection)
{
    std::string request = connection.input.substr(0, connection.requestBytes);
    connection.input.erase(0, connection.requestBytes);
    const bool last = connection.framing.closeAfter || ++connection.requests >= mLimits.requestsPerConnection;
    connection.state = Connection::State::Answering;
    connection.requestHasBegun = false;
    connection.headersAreIn = false;
    connection.requestBytes = 0;
    connection.framing = {};

    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back([this, id = connection.id, request = std::move(request), peer = connection.peer, last] {
            Exchange exchange;
            engine::Guarded("a request", [&] { exchange = mAnswer(request, peer, last); });
            if (exchange.answer.empty() && !exchange.later) {
                exchange.answer = AnswerBytes({500}, true);
                exchange.close = true;
            }
            exchange.close = exchange.close || last;
            {
                const std::lock_guard lock(mMutex);
                mFinished.emplace_back(id, std::move(exchange));
            }
            Wake();
        });
    }
    mWorkToDo.notify_one();
}

void Connections::Finish(Connection& connection, std::string answer, bool close)
{
    if (connection.output.empty())
        connection.wroteAt = Clock::now();
    connection.output += answer;
    connection.state = close ? Connection::State::Closing : Connection::State::Reading;
    connection.deadline = Clock::now() + (close ? mLimits.writing : mLimits.idle);
    if (close) {
        connection.input.clear();
    }
    Flush(connection);
    if (!mConnections.contains(connection.socket))
        return;
    if (connection.state == Connection::State::Reading) {
        StartRequests(connection);
        if (!mConnections.contains(connection.socket))
            return;
        if (connection.peerIsDone && connection.state == Connection::State::Reading)
            return EndAfterWriting(connection);
    }
    // What TLS has decrypted already is no longer told of by the socket.
    if (connection.tls && SSL_pending(connection.tls) > 0 && !connection.peerIsDone)
        return Read(connection);
    Watch(connection);
}

void Connections::EndAfterWriting(Connection& connection)
{
    connection.state = Connection::State::Closing;
    connection.deadline = Clock::now() + mLimits.writing;
    connection.input.clear();
    Flush(connection);
}

void Connections::Flush(Connection& connection)
{
    while (!connection.output.empty()) {
        const std::optional<std::size_t> sent = Send(connection, connection.output.data() + connection.written,
                                                     connection.output.size() - connection.written);
        if (!sent)
            return Close(connection.socket);
        if (*sent > 0) {
            connection.written += *sent;
            if (connection.written == connection.output.size()) {
                connection.output.clear();
                connection.written = 0;
            }
            connection.wroteAt = Clock::now();
            // Idleness counts from the end of the answer.
            if (connection.output.empty() && connection.state == Connection::State::Reading &&
                !connection.requestHasBegun)
                connection.deadline = connection.wroteAt + mLimits.idle;
            continue;
        }
        return Watch(connection);
    }
    if (connection.state == Connection::State::Closing && !connection.wroteAll) {
        // Closing at once with unread bytes would reset the connection and could lose the answer, so the client
        // gets a moment to read it and end the connection itself.
        connection.wroteAll = true;
        if (connection.tls)
            SSL_shutdown(connection.tls);
        shutdown(connection.socket, SHUT_WR);
        connection.deadline = Clock::now() + mLimits.writing;
        if (connection.peerIsDone)
            return Close(connection.socket);
    }
    Watch(connection);
}

void Connections::Watch(Connection& connection)
{
    std::uint32_t wanted = EPOLLRDHUP;
    const bool hasRoom = connection.input.size() < mLimits.headerBytes + mLimits.bodyBytes;
    if (!connection.peerIsDone && hasRoom)
        wanted |= EPOLLIN;
    if (connection.peerIsDone)
        wanted &= ~std::uint32_t(EPOLLRDHUP);
    if (!connection.output.empty() || connection.tlsWantsToWrite)
        wanted |= EPOLLOUT;
    if (connection.isWatched && wanted == connection.watched)
        return;
    epoll_event event{.events = wanted, .data = {.fd = connection.socket}};
    epoll_ctl(mPoll, connection.isWatched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.socket, &event);
    connection.isWatched = true;
    connection.watched = wanted;
}

void Connections::Close(int socket)
{
    const auto found = mConnections.find(socket);
    if (found == mConnections.end())
        return;
    const Connection& connection = *found->second;
    epoll_ctl(mPoll, EPOLL_CTL_DEL, socket, nullptr);
    if (connection.tls)
        SSL_free(connection.tls);
    close(socket);
    mSockets.erase(connection.id);
    if (const auto count = mPerAddress.find(AddressShareOf(connection.peer.address));
        count != mPerAddress.end() && --count->second == 0)
        mPerAddress.erase(count);
    mConnections.erase(found);
}

std::optional<std::size_t> Connections::Receive(Connection& connection, char* bytes, std::size_t size)
{
    if (!connection.tls) {
        while (true) {
            const ssize_t received = recv(connection.socket, bytes, size, 0);
            if (received > 0)
                return static_cast<std::size_t>(received);
            if (received < 0 && errno == EINTR)
                continue;
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return 0;
            return std::nullopt;
        }
    }
    ERR_clear_error();
    if (!connection.isHandshaken) {
        if (const int done = SSL_do_handshake(connection.tls); done != 1)
            return WaitForTls(connection, done);
        connection.isHandshaken = true;
    }
    const int received = SSL_read(connection.tls, bytes, static_cast<int>(size));
    return received > 0 ? std::optional<std::size_t>(received) : WaitForTls(connection, received);
}

std::optional<std::size_t> Connections::Send(Connection& connection, const char* bytes, std::size_t size)
{
    if (!connection.tls) {
        while (true) {
            const ssize_t sent = send(connection.socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0)
                return static_cast<std::size_t>(sent);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return 0;
            return std::nullopt;
        }
    }
    ERR_clear_error();
    const int sent = SSL_write(connection.tls, bytes, static_cast<int>(size));
    return sent > 0 ? std::optional<std::size_t>(sent) : WaitForTls(connection, sent);
}

std::optional<std::size_t> Connections::WaitForTls(Connection& connection, int result)
{
    switch (SSL_get_error(connection.tls, result)) {
    case SSL_ERROR_WANT_READ:
        return 0;
    case SSL_ERROR_WANT_WRITE:
        connection.tlsWantsToWrite = true;
        return 0;
    default:
        return std::nullopt;
    }
}

void Connections::Sweep()
{
    const auto now = Clock::now();
    std::vector<int> late;
    for (const auto& [socket, connection] : mConnections) {
        // A client that reads its answer slowly may, as long as it reads. The system tells that it is writing only
        // once half its buffer is free, so what it has yet to send tells of progress sooner.
        if (int unsent = 0;
            !connection->output.empty() && ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent != connection->unsent) {
            connection->unsent = unsent;
            connection->wroteAt = now;
        }
        const bool isStuck = !connection->output.empty() && now - connection->wroteAt > mLimits.writing;
        const bool isLate = connection->output.empty() && connection->state != Connection::State::Answering &&
                            connection->deadline <= now;
        if (isStuck || isLate)
            late.push_back(socket);
    }
    for (const int socket : late)
        Close(socket);
}

void Connections::Work()
{
    std::unique_lock lock(mMutex);
    while (true) {
        mWorkToDo.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mJobs.empty())
            return;
        const std::function<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace backend
