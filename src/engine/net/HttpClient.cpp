/*
 * Sends requests through the worker and hands out their answers on the main thread. `Send` records
 * a transfer and queues its exchange; `Deliver`, run in each network phase, reports progress and
 * calls back for those that are done. Answers to GET requests that carry an ETag are kept in
 * memory, and the next request for the same address asks the server to confirm them. The list of
 * transfers and the cache belong to the main thread, so neither has a lock.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.Transfer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// 8 << 20 is 8,388,608 bytes, the limit for one body and for the sum of them.
constexpr std::size_t kCacheLimitBytes = 8 << 20;

/// A line break in a header would let its text add headers of its own.
bool HasLineBreak(const HttpRequest& request)
{
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return breaks(request.language) || std::ranges::any_of(request.headers, [&](const auto& header) {
               return breaks(header.first + header.second);
           });
}

} // namespace

std::string HttpResponse::Header(std::string_view name) const
{
    // Taking an unsigned char matters, as std::tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [held, value] : headers) {
        if (std::ranges::equal(held, name, {}, lower, lower))
            return value;
    }
    return {};
}

std::string HttpResponse::ErrorText() const
{
    switch (failure) {
    case HttpFailure::None:
        break;
    case HttpFailure::BadRequest:
        return "Malformed request";
    case HttpFailure::UnknownHost:
        return "Cannot resolve destination host";
    case HttpFailure::Unreachable:
        return "NoInternetConnection";
    case HttpFailure::Untrusted:
        return "Cannot establish a secure connection";
    case HttpFailure::TimedOut:
    case HttpFailure::Broken:
        return "Failed to receive data";
    case HttpFailure::TooLarge:
        return "The answer is too large";
    case HttpFailure::CannotSave:
        return "Cannot save the download";
    }
    // An answer that arrived can still be an error: a 404 gives "HTTP 404".
    return IsSuccess() ? "" : fmt::format("HTTP {}", status);
}

// Does nothing once the answer has been delivered, as the weak pointer has then expired. The flag
// is set before the wake, so the worker finds it, and `Deliver` skips a transfer that it still
// holds in its copy of the list.
void HttpCall::Cancel()
{
    if (const auto transfer = mTransfer.lock()) {
        transfer->exchange->cancelled = true;
        std::erase(transfer->client->mTransfers, transfer);
        transfer->client->mWorker->Wake();
    }
}

HttpClient::HttpClient(World& world)
{
    world.On(FramePhase::Network).Add(this, &HttpClient::Deliver);
}

// Defined here because `Worker` is incomplete in the main header.
HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onDone)
{
    const auto exchange = std::make_shared<HttpExchange>();
    // The progress callback is taken out of the request, so that the worker's side never holds or
    // frees it.
    const auto transfer = std::make_shared<Transfer>(
        Transfer{this, exchange, std::move(onDone), std::exchange(request.onProgress, nullptr)});
    request.useCache = request.useCache && request.method == "GET" && request.saveTo.empty();
    if (const auto cached = mCache.find(request.url); request.useCache && cached != mCache.end()) {
        transfer->cached = cached->second;
        exchange->knownTag = cached->second->Header("ETag");
    }
    exchange->request = std::move(request);
    mTransfers.push_back(transfer);

    // Made before the line break test, so that a worker exists whenever a transfer is listed;
    // `Cancel` and `WaitForAnswer` rely on it.
    if (!mWorker)
        mWorker = std::make_unique<Worker>();
    if (HasLineBreak(exchange->request)) {
        // A refused request is marked done instead of being answered here, so its callback also
        // comes from `Deliver`, after `Send` has returned.
        exchange->response.failure = HttpFailure::BadRequest;
        exchange->done = true;
    } else {
        mWorker->Start(exchange);
    }

    HttpCall call;
    call.mTransfer = transfer;
    return call;
}

Task<HttpResponse> HttpClient::Fetch(HttpRequest request)
{
    const Completion<HttpResponse> answered;
    Send(std::move(request), Unowned([answered](const HttpResponse& response) { answered.Complete(response); }));
    return answered.GetTask();
}

int HttpClient::InFlight() const
{
    // Long polls are left out here, though `WaitForAnswer` does return for them.
    return int(std::ranges::count_if(mTransfers, [](const auto& held) { return !held->exchange->request.longPoll; }));
}

// Blocks until an answer is ready or the time is up, but calls nobody back; that is left to
// `Deliver`.
void HttpClient::WaitForAnswer(double seconds)
{
    if (mTransfers.empty())
        return;
    mWorker->Await(seconds, [this] {
        return std::ranges::any_of(mTransfers, [](const auto& held) { return held->exchange->done.load(); });
    });
}

void HttpClient::Deliver()
{
    // A callback may send or cancel requests.
    for (std::shared_ptr<Transfer>& transfer : std::vector(mTransfers)) {
        const std::shared_ptr<HttpExchange> exchange = transfer->exchange;
        // Read before `received`: if the request is done, the count is final, and the last
        // progress is reported ahead of the answer.
        const bool done = exchange->done;
        const std::int64_t received = exchange->received;
        if (!exchange->cancelled && std::exchange(transfer->reportedBytes, received) != received)
            Guarded("HTTP progress", [&] { transfer->onProgress(received, exchange->expected); });
        if (!done || exchange->cancelled)
            continue;

        // The caller sees the cached answer with its status 200, not the 304.
        if (transfer->cached && exchange->response.status == 304)
            exchange->response = *transfer->cached;
        else if (exchange->request.useCache)
            Remember(exchange->request.url, exchange->response);

        // The next line may free the transfer, so the callback is copied first. By the time it
        // runs, the request no longer counts as in flight.
        const Callback<const HttpResponse&> onDone = transfer->onDone;
        std::erase(mTransfers, std::exchange(transfer, nullptr));
        Guarded("HTTP answer", [&] { onDone(exchange->response); });
    }
}

void HttpClient::Remember(const std::string& url, const HttpResponse& response)
{
    if (response.status != 200 || response.Header("ETag").empty() || response.body.size() > kCacheLimitBytes)
        return;
    // The whole cache is emptied, not just its oldest entries: 6 MiB held and 3 MiB more exceed 8.
    // Transfers that await a confirmation keep their own pointer to the cached answer.
    if (mCacheBytes + response.body.size() > kCacheLimitBytes) {
        mCache.clear();
        mCacheBytes = 0;
    }
    mCacheBytes += response.body.size();
    mCache[url] = std::make_shared<HttpResponse>(response);
}

// Works on bytes, so a space becomes "%20" and a two-byte UTF-8 "é" becomes "%C3%A9". The cast
// keeps bytes above 127 from being formatted as negative numbers.
std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (kUnreserved.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

} // namespace engine
