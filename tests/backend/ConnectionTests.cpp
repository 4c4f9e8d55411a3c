/*
 * Opens raw sockets to a running HttpServer and checks what comes back byte by byte: order of
 * answers, refused framings, time limits, slow readers, the share of one address and answers given
 * later. The fixture registers handlers and starts the server on a free port; a test then writes
 * requests by hand through RawClient and reads until a known ending, a close or a deadline.
 * Handlers run on the server's threads, so what they share with a test is a locked map and an
 * atomic counter. Many waits are chosen against the fixture's short limits, so the two must be
 * changed together.
 */
#include "backend/http/HttpServer.h"
#include "engine/core/Strings.h"
#include "protocol/ScratchFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A client socket that sends what it is told, from a loopback address of its choice.
class RawClient {
public:
    // Binding to `from` before connecting sets the address that the server sees, so one test can
    // act as several clients; the source port stays 0 and the system picks it. A receive buffer of
    // 0 keeps the system's default. Only the result of the connect is kept, in `connected`.
    RawClient(int port, const char* from = "127.0.0.1", int receiveBuffer = 0)
    {
        mSocket = socket(AF_INET, SOCK_STREAM, 0);
        // Set before the connect, because TCP settles its window scaling in the handshake.
        if (receiveBuffer > 0)
            setsockopt(mSocket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        bind(mSocket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected = connect(mSocket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawClient() { close(mSocket); }

    // True once at least one byte is taken, so an empty text gives false. MSG_NOSIGNAL turns a
    // write to a closed connection into an error instead of a SIGPIPE that would end the whole
    // test program.
    bool Send(std::string_view bytes) { return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// A few bytes at a time, with pauses, until the server closes or the time is up.
    std::string ReadSlowly(std::chrono::milliseconds within)
    {
        // The receive blocks while nothing arrives and the deadline is looked at between receives,
        // so the request should ask for "Connection: close" to let the loop end with the answer.
        std::string received;
        const auto deadline = Clock::now() + within;
        while (Clock::now() < deadline) {
            // This size and the pause below set the pace: 8 MiB in pieces of at most 64 KiB takes
            // 128 receives, hence at least 1.28 s of pauses.
            char bytes[64 * 1024];
            const ssize_t count = recv(mSocket, bytes, sizeof bytes, 0);
            if (count <= 0)
                break;
            received.append(bytes, std::size_t(count));
            std::this_thread::sleep_for(10ms);
        }
        return received;
    }

    /// What arrives until the server closes, `enough` says so, or the time is up.
    std::string Read(
        std::chrono::milliseconds within,
        const std::function<bool(const std::string&)>& enough = [](const std::string&) { return false; })
    {
        std::string received;
        const auto deadline = Clock::now() + within;
        while (!enough(received) && Clock::now() < deadline) {
            pollfd readable{.fd = mSocket, .events = POLLIN};
            // Waiting 20 ms at a time brings the loop back to the deadline even when the server
            // stays silent.
            if (poll(&readable, 1, 20) <= 0)
                continue;
            char bytes[65536];
            const ssize_t count = recv(mSocket, bytes, sizeof bytes, 0);
            // Zero is an orderly end and a negative count an error such as a reset; both count as
            // closed.
            if (count <= 0) {
                closed = true;
                break;
            }
            received.append(bytes, std::size_t(count));
        }
        return received;
    }

    /// Whether the server ends the connection within the time.
    bool IsClosedWithin(std::chrono::milliseconds within)
    {
        // With the default `enough` this reads until the close or for the whole time, and throws
        // away what arrives. Answers that a test wants to look at must be read before. On a
        // connection that stays open it doubles as a pause of that length.
        Read(within);
        return closed;
    }

    bool connected = false;
    // Set by Read alone and never cleared, so a close seen by an earlier Read still counts later.
    bool closed = false;

private:
    int mSocket = -1;
};

// HTTP/1.1 without a Connection header keeps the connection open, so several of these can be sent
// one after another.
std::string Get(const std::string& path)
{
    return fmt::format("GET {} HTTP/1.1\r\nHost: here\r\n\r\n", path);
}

bool Ends(const std::string& bytes, std::string_view text)
{
    return bytes.ends_with(text);
}

// Counts status lines by their first characters, wherever they stand, so the bodies used in these
// tests must not contain "HTTP/1.1 " themselves.
std::size_t CountAnswers(const std::string& bytes)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find("HTTP/1.1 "); at != std::string::npos; at = bytes.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

struct Connections : testing::Test {
    Connections()
    {
        // The closing ";" gives a reader a definite end to wait for: "/echo/7" is answered with
        // "/echo/7;".
        server.Get("/echo*", [](const HttpRequest& request) { return HttpResponse{.body = request.path + ";"}; });
        server.Post("/echo", [](const HttpRequest& request) { return HttpResponse{.body = request.body}; });
        server.Get("/large", [](const HttpRequest&) {
            return HttpResponse{.body = std::string(kLargeBytes, 'x') + "end", .contentType = "text/plain"};
        });
        server.Get("/counted", [this](const HttpRequest&) {
            ++counted;
            return HttpResponse{.body = std::string(kLargeBytes, 'c'), .contentType = "text/plain"};
        });
        server.Get("/nothing", [](const HttpRequest&) { return HttpResponse{}; });
        server.Get("/later/*", [this](const HttpRequest& request) {
            // The handler returns at once and leaves the answer open. The test finds it under the
            // number in the path, 2 for "/later/2", and completes it with Give.
            auto later = std::make_shared<LaterAnswer>();
            const std::lock_guard lock(mutex);
            waiting[std::stoi(request.path.substr(std::string("/later/").size()))] = later;
            return HttpResponse{.later = later};
        });
        port = std::stoi(server.Start("127.0.0.1", 0).substr(std::string("http://127.0.0.1:").size()));
    }

    static constexpr std::size_t kLargeBytes = 8 * 1024 * 1024;
    // Short, so that running into a limit takes a fraction of a second. The tests lean on these
    // values: two workers against three open answers, four connections for an address, and pauses
    // that must stay below a limit.
    static constexpr ConnectionLimits kLimits{
        .perAddress = 4, .headers = 400ms, .body = 400ms, .idle = 300ms, .writing = 300ms, .workers = 2};

    HttpServer server{{}, {}, kLimits};
    int port = 0;
    std::mutex mutex;
    std::map<int, std::shared_ptr<LaterAnswer>> waiting;
    std::atomic<int> counted = 0;
};

TEST_F(Connections, RequestsSentTogetherAreAllAnsweredInOrder)
{
    RawClient client(port);
    std::string requests;
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        requests += Get(fmt::format("/echo/{}", i));
        expected += fmt::format("/echo/{};", i);
    }
    // A body that ends the batch shows that the length of a POST is respected behind 200 requests
    // without one.
    requests += "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 5\r\n\r\nlast;";
    expected += "last;";
    ASSERT_TRUE(client.Send(requests));

    const std::string answers = client.Read(10s, [](const std::string& bytes) { return Ends(bytes, "last;"); });
    EXPECT_EQ(CountAnswers(answers), 201);
    std::string bodies;
    // A body runs from the blank line to the next status line. Behind the last answer the search
    // finds nothing, and the huge count that results is cut by substr to the end of the text.
    for (std::size_t at = answers.find("\r\n\r\n"); at != std::string::npos; at = answers.find("\r\n\r\n", at + 4))
        bodies += answers.substr(at + 4, answers.find("HTTP/1.1 ", at) - at - 4);
    EXPECT_EQ(bodies, expected);
}

TEST_F(Connections, ARequestWhoseEndIsUnclearIsRefusedAndNothingBehindItIsAnswered)
{
    const std::string smuggled = Get("/echo/smuggled");
    // Two lengths, a length beside chunked, a list, a sign, hex digits or a space before the colon
    // could each be read in two ways. Chunked on its own is refused as well.
    const std::vector<std::string> framings = {
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\nContent-Length: 5\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 0, 5\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: +0\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length : 0\r\n\r\n",
        "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 0x0\r\n\r\n",
        "GET /echo HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked, identity\r\n\r\n0\r\n\r\n",
    };
    for (const std::string& framing : framings) {
        RawClient client(port);
        ASSERT_TRUE(client.Send(framing + smuggled));
        // Runs until the server closes. A second answer here would mean that the bytes behind the
        // refused request were taken for a request.
        const std::string answers = client.Read(2s);
        EXPECT_TRUE(answers.starts_with("HTTP/1.1 400 ")) << framing << "\n" << answers;
        EXPECT_EQ(CountAnswers(answers), 1) << framing << "\n" << answers;
        EXPECT_TRUE(client.closed) << framing;
    }
}

TEST_F(Connections, SlowAndIdleClientsAreCutOffAsAWhole)
{
    // 55 bytes of headers and 10 of body. At a byte every 100 ms the headers would take 5.5 s and
    // the body 1 s, both beyond their 400 ms, though no single gap comes near that. A limit that
    // began anew with each byte would never cut these clients off.
    const std::string request = "POST /echo HTTP/1.1\r\nHost: here\r\nContent-Length: 10\r\n\r\n0123456789";
    const std::size_t bodyStart = request.find("\r\n\r\n") + 4;
    const struct {
        const char* what;
        std::size_t sentAtOnce;
    } cases[] = {{"nothing at all", 0}, {"headers a byte at a time", 1}, {"a body a byte at a time", bodyStart}};
    for (const auto& [what, sentAtOnce] : cases) {
        RawClient client(port);
        const auto start = Clock::now();
        client.Send(request.substr(0, sentAtOnce));
        for (std::size_t at = sentAtOnce; at < request.size() && client.Send(request.substr(at, 1)); ++at) {
            // Serves as the pause between two bytes and notices the close at once.
            if (client.IsClosedWithin(100ms))
                break;
        }
        EXPECT_TRUE(client.IsClosedWithin(1s)) << what;
        EXPECT_LT(Clock::now() - start, 1s) << what;
        EXPECT_EQ(CountAnswers(client.Read(10ms)), 0) << what;
    }

    // The idle limit of 300 ms applies after a finished answer too, so a connection that is kept
    // open does not stay for good.
    RawClient kept(port);
    kept.Send(Get("/echo/once"));
    EXPECT_EQ(CountAnswers(kept.Read(200ms, [](const std::string& bytes) { return Ends(bytes, "once;"); })), 1);
    EXPECT_TRUE(kept.IsClosedWithin(1s)) << "idle after an answer";
}

TEST_F(Connections, AClientThatReadsSlowlyGetsAllOfALargeAnswer)
{
    // The small buffer keeps the client's system from taking in the 8 MiB ahead of the slow
    // reading.
    RawClient client(port, "127.0.0.1", 64 * 1024);
    client.Send("GET /large HTTP/1.1\r\nHost: here\r\nConnection: close\r\n\r\n");
    const auto start = Clock::now();
    const std::string answer = client.ReadSlowly(30s);
    // Guards the test itself: the whole answer must take longer than 600 ms, or it would not show
    // that a client which keeps reading may exceed the 300 ms for writing.
    EXPECT_GT(Clock::now() - start, kLimits.writing + kLimits.idle) << "the reading was not slow enough to show";
    EXPECT_TRUE(answer.ends_with("end")) << answer.size() << " bytes";
}

TEST_F(Connections, RequestsWhoseAnswersAreNotReadWaitUnread)
{
    // With 4096 bytes of buffer and nobody reading, an answer of 8 MiB cannot leave the server, so
    // the other requests have to wait.
    RawClient client(port, "127.0.0.1", 4096);
    std::string requests;
    for (int i = 0; i < 50; ++i)
        requests += Get("/counted");
    ASSERT_TRUE(client.Send(requests));
    // Less than the time a stuck writer is given.
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(counted.load(), 2) << "answers were made ahead of the client's reading";

    const std::string first = client.Read(5s, [](const std::string& bytes) { return bytes.size() > kLargeBytes; });
    EXPECT_TRUE(first.starts_with("HTTP/1.1 200 OK\r\n")) << first.substr(0, 100);
    EXPECT_GE(counted.load(), 2) << "the next request waits once the answer before it is written";
}

TEST_F(Connections, OnlyAnAnswerWithARecordHasAReasonPhrase)
{
    RawClient client(port);
    // "/echo/x;" is 8 bytes, the length expected below. The empty answer keeps the space behind
    // its 200, and a path without a handler gets its phrase although it has no body.
    client.Send(Get("/nothing") + Get("/echo/x") + Get("/missing"));
    const std::string answers =
        client.Read(1s, [](const std::string& bytes) { return bytes.find("404 Not Found") != std::string::npos; });
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 200 \r\nContent-Length: 0\r\n")) << answers;
    EXPECT_NE(answers.find("HTTP/1.1 200 OK\r\nContent-Length: 8\r\nContent-Type: application/json\r\n"),
              std::string::npos)
        << answers;
    EXPECT_NE(answers.find("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"), std::string::npos) << answers;
}

TEST_F(Connections, OneAddressHoldsOnlyItsShareOfConnections)
{
    // Held by pointer, since a copied RawClient would close the socket that its twin still uses.
    std::vector<std::unique_ptr<RawClient>> held;
    for (std::size_t i = 0; i < kLimits.perAddress; ++i) {
        held.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
        // A request without its end keeps the connection open and unanswered. The four checks of
        // 50 ms that follow fit within the 400 ms for headers.
        held.back()->Send("GET /echo HTTP/1.1\r\n");
    }
    for (const auto& client : held)
        EXPECT_FALSE(client->IsClosedWithin(50ms));

    RawClient oneTooMany(port, "127.0.0.2");
    // 300 ms is less than the time for headers, so it is not that limit which ends this
    // connection.
    EXPECT_TRUE(oneTooMany.IsClosedWithin(300ms));

    RawClient other(port, "127.0.0.1");
    other.Send(Get("/echo/other"));
    EXPECT_NE(other.Read(1s, [](const std::string& bytes) { return Ends(bytes, ";"); }).find("/echo/other;"),
              std::string::npos);

    // Destroying the client closes its socket; the pause gives the server time to notice and free
    // the place.
    held.pop_back();
    std::this_thread::sleep_for(200ms);
    RawClient again(port, "127.0.0.2");
    again.Send(Get("/echo/again"));
    EXPECT_NE(again.Read(1s, [](const std::string& bytes) { return Ends(bytes, ";"); }).find("/echo/again;"),
              std::string::npos);
}

TEST_F(Connections, AnswersThatComeLaterHoldNoWorker)
{
    std::vector<std::unique_ptr<RawClient>> polls;
    for (int i = 0; i < 3; ++i) {
        polls.push_back(std::make_unique<RawClient>(port, fmt::format("127.0.0.{}", 10 + i).c_str()));
        polls.back()->Send(Get(fmt::format("/later/{}", i)));
    }
    // Takes the lock anew on each turn, so that the handlers can get in between to add their
    // answers.
    while (true) {
        const std::lock_guard lock(mutex);
        if (waiting.size() == polls.size())
            break;
    }

    RawClient other(port);
    other.Send(Get("/echo/meanwhile"));
    EXPECT_NE(other.Read(1s, [](const std::string& bytes) { return Ends(bytes, ";"); }).find("/echo/meanwhile;"),
              std::string::npos)
        << "two workers, three waiting";

    // Given in reverse order, so each answer must find its own connection. All three handlers have
    // added theirs by now, so the map is read without the lock.
    for (int i = int(polls.size()) - 1; i >= 0; --i)
        waiting.at(i)->Give({.body = fmt::format("given {}", i)});
    for (std::size_t i = 0; i < polls.size(); ++i) {
        const std::string answer =
            polls[i]->Read(1s, [i](const std::string& bytes) { return Ends(bytes, fmt::format("given {}", i)); });
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
        EXPECT_TRUE(answer.ends_with(fmt::format("given {}", i))) << answer;
    }
}

TEST(SecureConnections, AreReadTheSameWay)
{
    const ScratchFolder folder;
    const auto key = folder.path / "key.pem";
    const auto certificate = folder.path / "certificate.pem";
    // Makes a self-signed pair with the openssl tool, which must be installed. The key is left
    // without a passphrase, as the server is given none.
    const std::string made = fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 "
                                         "-keyout '{}' -out '{}' >/dev/null 2>&1",
                                         key.string(), certificate.string());
    ASSERT_EQ(std::system(made.c_str()), 0);

    HttpServer server(certificate, key, Connections::kLimits);
    server.Get("/echo*", [](const HttpRequest& request) { return HttpResponse{.body = request.path + ";"}; });
    const std::string url = server.Start("127.0.0.1", 0);
    const int port = std::stoi(url.substr(url.rfind(':') + 1));

    httplib::SSLClient client("127.0.0.1", port);
    // The certificate is self-signed, so checking it would fail every request.
    client.enable_server_certificate_verification(false);
    client.set_keep_alive(true);
    for (const char* path : {"/echo/one", "/echo/two"}) {
        const auto answer = client.Get(path);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->body, std::string(path) + ";");
    }
    // The path is registered for GET, so the answer is 405, and it has to reach the client each
    // time although 300 KiB of body came with the request.
    for (int i = 0; i < 8; ++i) {
        const auto answer = client.Post("/echo/big", std::string(300 * 1024, 'x'), "text/plain");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 405);
    }

    // Connects but never begins the TLS handshake, which must not hold the connection open beyond
    // the limits either.
    RawClient silent(port);
    const auto start = Clock::now();
    EXPECT_TRUE(silent.IsClosedWithin(2s)) << "a client that never says hello";
    EXPECT_LT(Clock::now() - start, 1s);
}

} // namespace
} // namespace backend
