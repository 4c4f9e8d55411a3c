#include "backend/http/Connections.h"

#include "backend/http/HttpServer.h"
#include "engine/core/Log.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/file.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <linux/sockios.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>

#include <charconv>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Request = http::request<http::string_body>;

constexpr std::size_t kReadBytes = 64 * 1024;
/// What one write hands the system at most, so that a slow reader shows its progress, and what is read of a file
/// at a time.
constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);
constexpr int kProgressLooks = 4;

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Percent escapes decoded; in a query, "+" is a space too.
std::string Decoded(std::string_view text, bool plusIsSpace)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// The first of each name counts.
std::map<std::string, std::string> QueryValues(std::string_view query)
{
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const auto equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        if (!name.empty())
            values.emplace(Decoded(name, true),
                           equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1), true));
    }
    return values;
}

std::string AddressOf(const tcp::endpoint& endpoint)
{
    const asio::ip::address address = endpoint.address();
    // A version 4 client of a socket that takes both is the same client as on a version 4 socket.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

struct Peer {
    std::string address;
    std::string localAddress;
    int localPort = 0;
};

HttpRequest RequestOf(Request&& in, const Peer& peer, const std::string& scheme)
{
    const std::string_view target(in.target().data(), in.target().size());
    const auto query = target.find('?');
    HttpRequest request{.method = in.method() == http::verb::head
                                      ? "GET"
                                      : std::string(in.method_string().data(), in.method_string().size()),
                        .path = Decoded(target.substr(0, query), false),
                        .body = std::move(in.body())};
    if (query != std::string_view::npos)
        request.parameters = QueryValues(target.substr(query + 1));
    for (const auto& field : in)
        request.headers.emplace(LowerCase({field.name_string().data(), field.name_string().size()}),
                                std::string(field.value().data(), field.value().size()));
    request.address = peer.address;
    request.ownRoot = RootOf(scheme, peer.localAddress, peer.localPort) + "/";
    const auto host = in.find(http::field::host);
    request.root = host == in.end()
                       ? request.ownRoot
                       : fmt::format("{}://{}/", scheme, std::string_view(host->value().data(), host->value().size()));
    return request;
}

/// The part of `size` bytes that a "Range" header asks for, as its first byte and its length; nothing when none
/// of it is there. The header has one range; a list of them is refused before.
struct Range {
    bool isValid = false;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> part;
};

Range RangeOf(std::string_view text, std::uint64_t size)
{
    constexpr std::string_view kUnit = "bytes=";
    if (!text.starts_with(kUnit))
        return {};
    text.remove_prefix(kUnit.size());
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return {};
    const auto number = [](std::string_view digits) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
    };
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = text.substr(dash + 1);
    if (first.empty()) {
        const auto suffix = number(last);
        if (!suffix)
            return {};
        if (*suffix == 0)
            return {true};
        const std::uint64_t length = std::min(*suffix, size);
        return {true, std::pair(size - length, length)};
    }
    const auto start = number(first);
    const auto end = last.empty() ? std::optional(size - 1) : number(last);
    if (!start || !end || *end < *start)
        return {};
    if (*start >= size)
        return {true};
    return {true, std::pair(*start, std::min(*end, size - 1) - *start + 1)};
}

/// How an answer is to be written, apart from what the handler gave.
struct Framing {
    bool head = false;
    bool close = false;
    std::string range;
};

/// An answer as it goes out: its status line, headers and any body in memory, then any part of a file, read from
/// disk a piece at a time as it is sent. The file is opened only once the answer is the next to go out, so that the
/// answers waiting behind it hold no descriptor each.
struct Outgoing {
    std::string bytes;
    std::size_t sent = 0;
    std::filesystem::path path;
    std::uint64_t fileStart = 0;
    beast::file file;
    std::uint64_t fileLeft = 0;
    bool close = false;

    std::uint64_t Unsent() const { return bytes.size() - sent + fileLeft; }
};

Outgoing AnswerOf(HttpResponse response, const Framing& framing, const ConnectionLimits& limits)
{
    Outgoing out;
    out.close = framing.close;
    std::uint64_t size = response.body.size();
    if (!response.file.empty()) {
        beast::error_code error;
        beast::file file;
        file.open(response.file.c_str(), beast::file_mode::read, error);
        if (!error)
            size = file.size(error);
        if (error)
            response = {404};
    }
    const bool hasBody = response.file.empty() ? !response.body.empty() : size > 0;

    std::uint64_t start = 0;
    std::uint64_t length = size;
    std::string contentRange;
    if (response.status == 200 && !framing.range.empty() && hasBody) {
        const Range range = RangeOf(framing.range, size);
        if (range.part) {
            response.status = 206;
            std::tie(start, length) = *range.part;
            contentRange = fmt::format("bytes {}-{}/{}", start, start + length - 1, size);
        } else {
            response.status = 416;
            length = 0;
            if (range.isValid)
                contentRange = fmt::format("bytes */{}", size);
        }
    }

    // An answer that carries no record says so with an empty reason phrase as well as with its empty body.
    const bool carriesNothing = response.status / 100 == 2 && length == 0;
    const http::status known = http::int_to_status(static_cast<unsigned>(response.status));
    const auto standard = http::obsolete_reason(known);
    const std::string_view reason = carriesNothing ? std::string_view()
                                    : known == http::status::unknown
                                        ? std::string_view("Unknown")
                                        : std::string_view(standard.data(), standard.size());
    std::string& bytes = out.bytes;
    bytes = fmt::format("HTTP/1.1 {} {}\r\n", response.status, reason);
    if (framing.head)
        bytes += "Accept-Ranges: bytes\r\n";
    if (framing.close)
        bytes += "Connection: close\r\n";
    bytes += fmt::format("Content-Length: {}\r\n", length);
    if (!contentRange.empty())
        bytes += fmt::format("Content-Range: {}\r\n", contentRange);
    if (hasBody && response.status != 416)
        bytes += fmt::format("Content-Type: {}\r\n", response.contentType);
    if (!framing.close) {
        const auto idleSeconds = (limits.idle.count() + 999) / 1000;
        bytes += fmt::format("Keep-Alive: timeout={}, max={}\r\n", idleSeconds, limits.requestsPerConnection);
    }
    bytes += "\r\n";

    if (framing.head || length == 0) {
    } else if (response.file.empty()) {
        bytes.append(response.body, start, length);
    } else {
        out.path = response.file;
        out.fileStart = start;
        out.fileLeft = length;
    }
    return out;
}

/// Where the answers of workers and of later answers go: the reading thread, for as long as it runs.
struct Inbox {
    std::mutex mutex;
    asio::io_context* io = nullptr;

    template <typename F>
    void Post(F&& job)
    {
        const std::lock_guard lock(mutex);
        if (io)
            asio::post(*io, std::forward<F>(job));
    }
};

class Session;

} // namespace

class Connections::Implementation {
public:
    Implementation(const ConnectionLimits& limits, Answer answer, const std::filesystem::path& certificate,
                   const std::filesystem::path& key);

    int Listen(const std::string& host, int port);
    void Stop();

    const ConnectionLimits limits;
    const Answer answer;
    const std::string scheme;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    /// Declared after the reading thread's context, so that the workers' jobs go first.
    asio::thread_pool workers;

    /// The reading thread's own.
    void Forget(Session& session);

private:
    void Accept();
    void Adopt(tcp::socket socket);

    tcp::acceptor mAcceptor{io};
    asio::steady_timer mAcceptRetry{io};
    std::thread mThread;
    bool mIsStopped = false;
    std::map<Session*, std::shared_ptr<Session>> mSessions;
    std::map<std::string, std::size_t> mPerAddress;
};

namespace {

/// One connection, on the reading thread. Async operations hold it; so does the list of open connections until
/// it closes.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Server = Connections::Implementation;

    Session(Server& server, tcp::socket socket, Peer peer, std::string share)
        : share(std::move(share)),
          mServer(server),
          mLimits(server.limits),
          mPeer(std::move(peer)),
          mInput(mLimits.headerBytes + mLimits.bodyBytes),
          mReadTimer(server.io),
          mWriteTimer(server.io)
    {
        if (server.tls)
            mTls.emplace(std::move(socket), *server.tls);
        else
            mSocket.emplace(std::move(socket));
    }

    const std::string share;

    void Start()
    {
        // Until the first byte of the first request, and through the TLS handshake before it.
        SetReadDeadline(Clock::now() + mLimits.headers);
        if (!mTls)
            return ReadMore();
        mTls->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return self->Close();
            self->mIsHandshaken = true;
            self->ReadMore();
        });
    }

    void Close()
    {
        if (mIsClosed)
            return;
        mIsClosed = true;
        beast::error_code ignored;
        Socket().close(ignored);
        mReadTimer.cancel();
        mWriteTimer.cancel();
        mOutput.clear();
        mServer.Forget(*this);
    }

private:
    tcp::socket& Socket() { return mTls ? mTls->next_layer() : *mSocket; }

    template <typename Buffers, typename Handler>
    void ReadSome(const Buffers& buffers, Handler&& handler)
    {
        if (mTls)
            mTls->async_read_some(buffers, std::forward<Handler>(handler));
        else
            mSocket->async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <typename Buffers, typename Handler>
    void WriteSome(const Buffers& buffers, Handler&& handler)
    {
        if (mTls)
            asio::async_write(*mTls, buffers, std::forward<Handler>(handler));
        else
            asio::async_write(*mSocket, buffers, std::forward<Handler>(handler));
    }

    bool IsReadingRequests() const { return !mIsClosed && !mIsAnswering && !mIsEnding; }

    void NewRequest()
    {
        mParser.emplace();
        mParser->header_limit(static_cast<std::uint32_t>(mLimits.headerBytes));
        mParser->body_limit(mLimits.bodyBytes);
        mRequestHasBegun = false;
    }

    void ReadMore()
    {
        if (!mParser)
            NewRequest();
        if (mIsReading || mPeerIsDone || !IsReadingRequests() || mUnsent >= mLimits.unsentBytes)
            return;
        const std::size_t room = mInput.max_size() - mInput.size();
        if (room == 0)
            return;
        mIsReading = true;
        ReadSome(mInput.prepare(std::min(room, kReadBytes)),
                 [self = shared_from_this()](beast::error_code error, std::size_t count) {
                     self->mIsReading = false;
                     if (self->mIsClosed)
                         return;
                     if (std::exchange(self->mEndsAfterRead, false))
                         return self->End();
                     self->mInput.commit(count);
                     if (error)
                         self->OnPeerDone(error);
                     self->Parse();
                 });
    }

    void OnPeerDone(const beast::error_code& error)
    {
        mPeerIsDone = true;
        // A client that reset the connection can be sent nothing more.
        if (error != asio::error::eof && error != asio::ssl::error::stream_truncated)
            Close();
    }

    /// Takes in what has arrived, and answers a request once it is whole.
    void Parse()
    {
        // A read under way fills the buffer; it parses what it brings.
        if (mIsReading || !IsReadingRequests() || mUnsent >= mLimits.unsentBytes)
            return;
        if (!mParser)
            NewRequest();
        while (mInput.size() > 0) {
            if (!mParser->got_some()) {
                // Empty lines between requests are allowed.
                const auto* bytes = static_cast<const char*>(mInput.data().data());
                std::size_t blank = 0;
                while (blank < mInput.size() && (bytes[blank] == '\r' || bytes[blank] == '\n'))
                    ++blank;
                mInput.consume(blank);
                if (mInput.size() == 0)
                    break;
            }
            if (!mRequestHasBegun) {
                // The headers' deadline runs from their first byte.
                mRequestHasBegun = true;
                SetReadDeadline(Clock::now() + mLimits.headers);
            }
            const bool hadHeader = mParser->is_header_done();
            beast::error_code error;
            mInput.consume(mParser->put(mInput.data(), error));
            if (error == http::error::need_more)
                break;
            if (error == http::error::header_limit)
                return Refuse(431);
            if (error == http::error::body_limit)
                return Refuse(413);
            if (error)
                return Refuse(400);
            if (!hadHeader && mParser->is_header_done() && !TakeHeader())
                return;
            if (mParser->is_done())
                return Dispatch();
        }
        // A request that has not arrived whole by the end never will.
        if (mPeerIsDone)
            return EndAfterWriting();
        ReadMore();
    }

    /// Whether the request may go on to its body.
    bool TakeHeader()
    {
        const Request& request = mParser->get();
        const bool reads = request.method() == http::verb::get || request.method() == http::verb::head;
        const bool bounded = request.find(http::field::content_length) != request.end() &&
                             request.find(http::field::transfer_encoding) == request.end() &&
                             request.find(http::field::content_encoding) == request.end();
        // A size limit holds only for a body whose length is stated and that is not compressed, and a list of
        // ranges would have one file read many times over. A transfer coding that does not end in chunks leaves
        // the body's end unknown, and a client that means the rest as a request of its own would be misread.
        const bool endIsKnown = request.find(http::field::transfer_encoding) == request.end() || mParser->chunked();
        if (!(reads || bounded) || !endIsKnown || request[http::field::range].find(',') != std::string_view::npos) {
            Refuse(400);
            return false;
        }
        SetReadDeadline(Clock::now() + mLimits.body);
        const auto expected = mParser->content_length_remaining();
        if (beast::iequals(request[http::field::expect], "100-continue") && expected && *expected > mInput.size())
            Send(Outgoing{.bytes = std::string(kContinue)});
        return true;
    }

    void Refuse(int status)
    {
        mIsEnding = true;
        Send(AnswerOf({status}, {.close = true}, mLimits));
    }

    void Dispatch()
    {
        Request request = mParser->release();
        mParser.reset();
        const Framing framing{.head = request.method() == http::verb::head,
                              .close = !request.keep_alive() || ++mRequests >= mLimits.requestsPerConnection,
                              .range =
                                  std::string(request[http::field::range].data(), request[http::field::range].size())};
        mIsAnswering = true;
        asio::post(mServer.workers, [self = shared_from_this(), request = std::move(request), framing]() mutable {
            Server& server = self->mServer;
            HttpResponse response{500};
            engine::Guarded("a request", [&] {
                response = server.answer(RequestOf(std::move(request), self->mPeer, server.scheme));
            });
            if (response.later)
                return self->AwaitLater(std::move(response.later), framing);
            self->Deliver(AnswerOf(std::move(response), framing, server.limits));
        });
    }

    /// From a worker, or from whatever thread gives a later answer.
    void Deliver(Outgoing answer)
    {
        mServer.inbox->Post([self = shared_from_this(), answer = std::make_shared<Outgoing>(std::move(answer))] {
            self->TakeAnswer(std::move(*answer));
        });
    }

    void AwaitLater(std::shared_ptr<LaterAnswer> later, const Framing& framing)
    {
        // The connection may close while it waits; what is given then goes nowhere.
        later->OnGiven([weak = weak_from_this(), framing, limits = mLimits](HttpResponse response) {
            if (const auto self = weak.lock())
                self->Deliver(AnswerOf(std::move(response), framing, limits));
        });
    }

    void TakeAnswer(Outgoing answer)
    {
        if (mIsClosed)
            return;
        mIsAnswering = false;
        mIsEnding = mIsEnding || answer.close;
        Send(std::move(answer));
        if (IsReadingRequests())
            Parse();
    }

    void Send(Outgoing answer)
    {
        mUnsent += answer.Unsent();
        mOutput.push_back(std::move(answer));
        if (!mIsWriting)
            WriteNext();
    }

    void WriteNext()
    {
        if (mIsClosed)
            return;
        while (!mOutput.empty() && mOutput.front().Unsent() == 0) {
            const bool last = mOutput.front().close;
            mOutput.pop_front();
            if (last)
                return End();
        }
        if (mOutput.empty()) {
            mIsWriting = false;
            return OnWritten();
        }
        if (!mIsWriting) {
            mIsWriting = true;
            SetWriteDeadline();
        }
        Outgoing& answer = mOutput.front();
        std::size_t size = 0;
        if (answer.sent < answer.bytes.size()) {
            size = std::min(answer.bytes.size() - answer.sent, kPieceBytes);
            mPiece = asio::buffer(answer.bytes.data() + answer.sent, size);
            answer.sent += size;
        } else {
            mFilePiece.resize(std::min<std::uint64_t>(answer.fileLeft, kPieceBytes));
            beast::error_code error;
            if (!answer.file.is_open()) {
                answer.file.open(answer.path.c_str(), beast::file_mode::read, error);
                if (!error)
                    answer.file.seek(answer.fileStart, error);
            }
            if (!error)
                size = answer.file.read(mFilePiece.data(), mFilePiece.size(), error);
            if (error || size == 0)
                return Close();
            mPiece = asio::buffer(mFilePiece.data(), size);
            answer.fileLeft -= size;
        }
        WriteSome(mPiece, [self = shared_from_this(), size](beast::error_code error, std::size_t) {
            if (self->mIsClosed)
                return;
            if (error)
                return self->Close();
            self->mUnsent -= size;
            self->SetWriteDeadline();
            self->WriteNext();
            // Room for the next request's answer.
            if (self->mUnsent < self->mLimits.unsentBytes && self->IsReadingRequests())
                self->Parse();
        });
    }

    void OnWritten()
    {
        if (mIsEnding && !mIsAnswering)
            return End();
        if (!IsReadingRequests())
            return;
        // Idleness counts from the end of the answer.
        if (!mRequestHasBegun)
            SetReadDeadline(Clock::now() + mLimits.idle);
        else
            ArmReadTimer();
    }

    void EndAfterWriting()
    {
        mIsEnding = true;
        if (!mIsWriting && !mIsAnswering)
            End();
    }

    /// After the last answer. Closing at once with unread bytes would reset the connection and could lose the
    /// answer, so the client gets a moment to read it and end the connection itself.
    void End()
    {
        if (mIsClosed)
            return;
        mIsEnding = true;
        mIsWriting = false;
        mOutput.clear();
        if (mPeerIsDone)
            return Close();
        mReadDeadline = Clock::time_point::max();
        SetWriteDeadline();
        mIsWriting = true;
        // The read under way ends this once it is done, or the deadline does.
        if (mIsReading) {
            mEndsAfterRead = true;
            return;
        }
        if (!mTls || !mIsHandshaken)
            return HalfClose();
        mTls->async_shutdown([self = shared_from_this()](beast::error_code) { self->HalfClose(); });
    }

    void HalfClose()
    {
        if (mIsClosed)
            return;
        beast::error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_send, ignored);
        Drain();
    }

    void Drain()
    {
        mInput.clear();
        Socket().async_read_some(mInput.prepare(kReadBytes),
                                 [self = shared_from_this()](beast::error_code error, std::size_t) {
                                     if (error)
                                         return self->Close();
                                     self->Drain();
                                 });
    }

    /// A deadline that only moves later waits on its timer as it is; an earlier one sets it anew.
    void SetReadDeadline(Clock::time_point deadline)
    {
        mReadDeadline = deadline;
        if (!mReadTimerIsSet || mReadTimer.expiry() > deadline)
            ArmReadTimer();
    }

    void ArmReadTimer()
    {
        mReadTimerIsSet = true;
        mReadTimer.expires_at(mReadDeadline);
        mReadTimer.async_wait([self = shared_from_this(), arming = ++mReadArmings](beast::error_code error) {
            if (error || arming != self->mReadArmings)
                return;
            self->mReadTimerIsSet = false;
            // While an answer is worked out or written, the reading waits and so does its deadline.
            if (!self->IsReadingRequests() || self->mIsWriting)
                return;
            if (Clock::now() >= self->mReadDeadline)
                return self->Close();
            self->ArmReadTimer();
        });
    }

    void SetWriteDeadline()
    {
        mWriteDeadline = Clock::now() + mLimits.writing;
        if (!mWriteTimerIsSet)
            ArmWriteTimer();
    }

    void ArmWriteTimer()
    {
        mWriteTimerIsSet = true;
        // A client that reads slowly may, as long as it reads. The system tells that it can take more only once half
        // its buffer is free, so what it has yet to send, looked at a few times within the deadline, tells of
        // progress sooner.
        mWriteTimer.expires_at(std::min(mWriteDeadline, Clock::now() + mLimits.writing / kProgressLooks));
        mWriteTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            self->mWriteTimerIsSet = false;
            // A wait that was done before the connection closed is not cancelled by the closing.
            if (error || self->mIsClosed || !self->mIsWriting)
                return;
            if (int unsent = 0;
                ioctl(self->Socket().native_handle(), SIOCOUTQ, &unsent) == 0 && unsent != self->mSystemUnsent) {
                self->mSystemUnsent = unsent;
                self->mWriteDeadline = std::max(self->mWriteDeadline, Clock::now() + self->mLimits.writing);
            }
            if (Clock::now() >= self->mWriteDeadline)
                return self->Close();
            self->ArmWriteTimer();
        });
    }

    Server& mServer;
    const ConnectionLimits& mLimits;
    const Peer mPeer;
    std::optional<tcp::socket> mSocket;
    std::optional<asio::ssl::stream<tcp::socket>> mTls;
    bool mIsHandshaken = false;

    beast::flat_buffer mInput;
    std::optional<http::request_parser<http::string_body>> mParser;
    bool mRequestHasBegun = false;
    bool mIsReading = false;
    bool mPeerIsDone = false;
    /// A worker has the request, or its answer comes later.
    bool mIsAnswering = false;
    /// The last answer is on its way; nothing more is read.
    bool mIsEnding = false;
    bool mEndsAfterRead = false;
    bool mIsClosed = false;
    std::size_t mRequests = 0;

    std::deque<Outgoing> mOutput;
    std::uint64_t mUnsent = 0;
    bool mIsWriting = false;
    asio::const_buffer mPiece;
    std::string mFilePiece;

    asio::steady_timer mReadTimer;
    Clock::time_point mReadDeadline = Clock::time_point::max();
    bool mReadTimerIsSet = false;
    std::uint64_t mReadArmings = 0;
    asio::steady_timer mWriteTimer;
    Clock::time_point mWriteDeadline = Clock::time_point::max();
    bool mWriteTimerIsSet = false;
    int mSystemUnsent = 0;
};

asio::ssl::context MakeTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key)
{
    asio::ssl::context context(asio::ssl::context::tls_server);
    beast::error_code error;
    context.use_certificate_chain_file(certificate.string(), error);
    if (!error)
        context.use_private_key_file(key.string(), asio::ssl::context::pem, error);
    if (error || SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_check_private_key(context.native_handle()) != 1)
        throw std::runtime_error("cannot use the certificate " + certificate.string() + " with that key");
    return context;
}

} // namespace

std::string RootOf(const std::string& scheme, const std::string& host, int port)
{
    const bool version6 = host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", scheme, version6 ? "[" + host + "]" : host, port);
}

Connections::Implementation::Implementation(const ConnectionLimits& limits, Answer answer,
                                            const std::filesystem::path& certificate, const std::filesystem::path& key)
    : limits(limits), answer(std::move(answer)), scheme(certificate.empty() ? "http" : "https"), workers(limits.workers)
{
    if (!certificate.empty())
        tls.emplace(MakeTlsContext(certificate, key));
    inbox->io = &io;
}

int Connections::Implementation::Listen(const std::string& host, int port)
{
    beast::error_code error;
    // A name such as "localhost" listens on the first address it has.
    tcp::endpoint endpoint;
    const auto found = tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (!error && !found.empty())
        endpoint = *found.begin();
    else
        error = asio::error::host_not_found;
    if (!error)
        mAcceptor.open(endpoint.protocol(), error);
    // Not the port shared by several listeners, which would let two backends split one player's requests.
    if (!error)
        mAcceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        mAcceptor.bind(endpoint, error);
    if (!error)
        mAcceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    const int bound = mAcceptor.local_endpoint().port();
    Accept();
    mThread = std::thread([this] { io.run(); });
    return bound;
}

void Connections::Implementation::Accept()
{
    mAcceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || mIsStopped)
            return;
        if (!error) {
            Adopt(std::move(socket));
            return Accept();
        }
        // Out of descriptors, most likely: wait for some to free rather than spin.
        mAcceptRetry.expires_after(kAcceptRetry);
        mAcceptRetry.async_wait([this](beast::error_code waited) {
            if (!waited)
                Accept();
        });
    });
}

void Connections::Implementation::Adopt(tcp::socket socket)
{
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    const tcp::endpoint local = socket.local_endpoint(error);
    if (error)
        return;
    Peer peer{.address = AddressOf(remote), .localAddress = AddressOf(local), .localPort = local.port()};
    std::string share = AddressShareOf(peer.address);
    const auto count = mPerAddress.find(share);
    if ((count != mPerAddress.end() && count->second >= limits.perAddress) || mSessions.size() >= limits.total)
        return;
    socket.set_option(tcp::no_delay(true), error);
    ++mPerAddress[share];
    auto session = std::make_shared<Session>(*this, std::move(socket), std::move(peer), std::move(share));
    mSessions.emplace(session.get(), session);
    session->Start();
}

void Connections::Implementation::Forget(Session& session)
{
    if (const auto count = mPerAddress.find(session.share); count != mPerAddress.end() && --count->second == 0)
        mPerAddress.erase(count);
    mSessions.erase(&session);
}

void Connections::Implementation::Stop()
{
    if (!mThread.joinable())
        return;
    std::promise<void> closed;
    asio::post(io, [this, &closed] {
        mIsStopped = true;
        beast::error_code ignored;
        mAcceptor.close(ignored);
        mAcceptRetry.cancel();
        auto sessions = mSessions;
        for (const auto& [pointer, session] : sessions)
            session->Close();
        closed.set_value();
    });
    closed.get_future().wait();
    {
        const std::lock_guard lock(inbox->mutex);
        inbox->io = nullptr;
    }
    io.stop();
    mThread.join();
    workers.stop();
    workers.join();
}

Connections::Connections(const ConnectionLimits& limits, Answer answer, const std::filesystem::path& certificate,
                         const std::filesystem::path& key)
    : mImplementation(std::make_unique<Implementation>(limits, std::move(answer), certificate, key))
{}

Connections::~Connections()
{
    Stop();
}

const std::string& Connections::Scheme() const
{
    return mImplementation->scheme;
}

int Connections::Listen(const std::string& host, int port)
{
    return mImplementation->Listen(host, port);
}

void Connections::Stop()
{
    mImplementation->Stop();
}

std::map<std::string, std::string> ParseForm(const std::string& body)
{
    return QueryValues(body);
}

} // namespace backend
