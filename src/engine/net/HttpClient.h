#pragma once

#include "engine/core/Task.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Sent in this order, even with an empty value. A request with headers follows no redirect.
    HttpHeaders headers;
    std::string body;

    double connectSeconds = 20;
    /// For the whole request; 0 is no limit.
    double totalSeconds = 60;
    /// A transfer that moves no byte for this long is given up; 0 is no limit.
    double stallSeconds = 0;
    std::int64_t maxBytes = 64 << 20;

    /// Puts a successful answer's body into this file, which appears only once it is complete.
    std::filesystem::path saveTo;
    /// Lets a GET be answered from memory when the server says that the copy there is still good.
    bool useCache = false;
    /// The server holds this request until it has news, so `HttpClient::InFlight` does not count it.
    bool longPoll = false;
    /// Bytes received, and bytes expected or 0 while unknown. At most once a frame.
    Callback<std::int64_t, std::int64_t> onProgress;
    /// Sent as Accept-Language when set. It says nothing that any host may not know, so it follows redirects.
    std::string language;
};

/// Why a request got no answer.
enum class HttpFailure {
    None,
    BadRequest,
    UnknownHost,
    Unreachable,
    Untrusted,
    TimedOut,
    Broken,
    TooLarge,
    CannotSave
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    /// The transport's own number and words for the failure, for logs.
    int failureCode = 0;
    std::string failureDetail;

    /// 0 after a failure.
    int status = 0;
    HttpHeaders headers;
    std::string body;

    /// The server answered, with whatever status.
    bool WasAnswered() const { return failure == HttpFailure::None; }
    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
    /// The value of a header named in any case, or the empty text.
    std::string Header(std::string_view name) const;
    /// Empty on success. A network failure is exactly "NoInternetConnection", "Cannot resolve destination host" or
    /// "Failed to receive data"; a status reads "HTTP 404".
    std::string ErrorText() const;
};

/// Refers to a sent request.
class HttpCall {
public:
    HttpCall() = default;

    bool IsRunning() const { return !mTransfer.expired(); }
    /// Drops the request; its callback is not called. Does nothing once it is over.
    void Cancel();

private:
    friend class HttpClient;
    struct Transfer;

    std::weak_ptr<Transfer> mTransfer;
};

/// Runs HTTP and HTTPS requests in the background and delivers their answers in the frame's network phase, never
/// before `Send` returns. Certificates are verified, and loopback is never reached through a proxy.
///
///     World::Current().Get<HttpClient>().Send({.url = url}, {this, &Shop::OnAnswer});
class HttpClient final : public Tracked {
public:
    explicit HttpClient(World& world);
    ~HttpClient() override;

    HttpCall Send(HttpRequest request, Callback<const HttpResponse&> onDone);
    Task<HttpResponse> Fetch(HttpRequest request);

    /// Requests whose answers have not been delivered yet, long polls aside.
    int InFlight() const;
    /// Blocks until an answer is ready for the next frame, or for at most that many seconds of the wall clock. A clock
    /// that runs faster than real time calls this while `InFlight`, so that the server does not seem slow.
    void WaitForAnswer(double seconds);

private:
    using Transfer = HttpCall::Transfer;
    class Worker;

    void Deliver();
    void Remember(const std::string& url, const HttpResponse& response);

    friend class HttpCall;

    std::unique_ptr<Worker> mWorker;
    std::vector<std::shared_ptr<Transfer>> mTransfers;
    std::map<std::string, std::shared_ptr<const HttpResponse>> mCache;
    std::size_t mCacheBytes = 0;
};

/// Escapes everything but letters, digits and "-._~", for one value in a URL.
std::string PercentEncode(std::string_view text);

} // namespace engine
