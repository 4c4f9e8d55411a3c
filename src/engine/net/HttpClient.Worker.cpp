/*
 * Runs HTTP requests on one thread of its own through libcurl's multi interface. The main thread
 * queues an exchange under the mutex and wakes the worker, which turns it into a connection, moves
 * its bytes and fills in the response. Setting `done` hands that response back to the main thread,
 * while `cancelled` asks the worker to drop the connection. Both ends meet only in the exchange's
 * atomics, the queue and the condition variable that tells waiters that a request has ended.
 */
#include "engine/net/HttpClient.Transfer.h"

#include "engine/core/Log.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <list>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdleMilliseconds = 1000;

/// Empty for an address that names none.
std::string HostOf(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    // The address needs a scheme, as no flag lets the library guess one. `text` is allocated by
    // the library, hence the `curl_free` below.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &text, 0))
        return {};
    std::string host = text;
    curl_free(text);
    return host;
}

bool IsLoopback(const std::string& url)
{
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

HttpFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return HttpFailure::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpFailure::BadRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::UnknownHost;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return HttpFailure::Untrusted;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::TooLarge;
    default:
        return HttpFailure::Broken;
    }
}

/// One running request, on the worker's thread.
class Connection {
public:
    Connection(CURLM* multi, std::shared_ptr<HttpExchange> exchange) : mMulti(multi), mExchange(std::move(exchange))
    {
        const HttpRequest& request = mExchange->request;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_ERRORBUFFER, mErrorText.data());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        // A proxy named by the environment would look for a loopback address on its own machine,
        // so it is bypassed.
        if (IsLoopback(request.url))
            Set(CURLOPT_PROXY, "");
        // A redirect would carry the caller's headers, and any token in them, to whatever host it names.
        Set(CURLOPT_FOLLOWLOCATION, long(request.headers.empty()));
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A request that starts on https cannot be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_CONNECTTIMEOUT_MS, long(request.connectSeconds * 1000));
        Set(CURLOPT_TIMEOUT_MS, long(request.totalSeconds * 1000));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The option takes whole seconds and 0 turns it off, so half a second is rounded up to 1
        // instead of being cut to 0.
        Set(CURLOPT_LOW_SPEED_TIME, long(std::ceil(request.stallSeconds)));
        // This can refuse an answer by its announced length; `Receive` also counts the bytes, for
        // answers that announce none.
        Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        Set(CURLOPT_WRITEFUNCTION, &Connection::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method != "GET") {
            // The explicit size lets the body hold zero bytes. The library does not copy the body,
            // which the shared exchange keeps alive.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        SetHeaders(request.headers);
        curl_multi_add_handle(mMulti, mEasy);
    }

    // The library holds pointers to this object and its error buffer, so it must never move. The
    // worker keeps connections in a std::list for that reason.
    Connection(const Connection&) = delete;

    // The handle must leave the multi handle before it is freed, and the header list must outlive
    // it, since the library does not copy the list. A cancelled download leaves its partial file
    // to be removed here.
    ~Connection()
    {
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_slist_free_all(mHeaders);
        DropPartialFile();
    }

    bool Is(const CURL* easy) const { return easy == mEasy; }
    bool IsOver() const { return mExchange->cancelled || mExchange->done; }

    // Settles the outcome, moves a saved file into place and fills in the response, all before
    // `done` is set.
    void Finish(CURLcode code)
    {
        HttpResponse& response = mExchange->response;
        // A failure noted by `OnBody` comes first: the library reports only a write error for it,
        // which `FailureOf` would make `Broken`.
        if (response.failure == HttpFailure::None)
            response.failure = FailureOf(code);
        if (response.WasAnswered() && SavesToFile() && !CompleteFile())
            response.failure = HttpFailure::CannotSave;
        DropPartialFile();

        if (response.WasAnswered()) {
            response.status = Status();
            // With -1 the headers are those of the last answer, not of the redirects before it.
            for (curl_header* header = nullptr; (header = curl_easy_nextheader(mEasy, CURLH_HEADER, -1, header));)
                response.headers.emplace_back(header->name, header->value);
        } else {
            response.failureCode = code;
            response.failureDetail = mErrorText[0] ? mErrorText.data() : curl_easy_strerror(code);
            response.body.clear();
        }
        // The caller shows a failure to connect, which says nothing of a certificate that this machine does not trust.
        if (response.failure == HttpFailure::Untrusted)
            Log::Warning("No secure connection to {}: {}", HostOf(mExchange->request.url), response.failureDetail);
        // This must come last: once it is set, the main thread reads the response without a lock.
        mExchange->done = true;
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(mEasy, option, value);
    }

    void SetHeaders(const HttpHeaders& headers)
    {
        // To the library "Name;" is an empty header, and "Name:" keeps it from adding its own.
        for (const auto& [name, value] : headers)
            mHeaders = curl_slist_append(mHeaders, (value.empty() ? name + ";" : name + ": " + value).c_str());
        if (!mExchange->request.language.empty())
            mHeaders = curl_slist_append(mHeaders, ("Accept-Language: " + mExchange->request.language).c_str());
        // A name without a value removes the library's own header: the form type that it gives to
        // a posted body, and the wait for a server's go-ahead.
        mHeaders = curl_slist_append(mHeaders, "Content-Type:");
        mHeaders = curl_slist_append(mHeaders, "Expect:");
        // A server whose version still has this tag can answer 304 without a body, and `Deliver`
        // then uses the cached answer.
        if (!mExchange->knownTag.empty())
            mHeaders = curl_slist_append(mHeaders, ("If-None-Match: " + mExchange->knownTag).c_str());
        Set(CURLOPT_HTTPHEADER, mHeaders);
    }

    int Status() const
    {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        return int(status);
    }

    // Any result but `count` makes the library abort the transfer. The unnamed size is always 1.
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self)
    {
        Connection& connection = *static_cast<Connection*>(self);
        const HttpFailure failure = connection.Receive({bytes, count});
        connection.mExchange->response.failure = failure;
        return failure == HttpFailure::None ? count : 0;
    }

    HttpFailure Receive(std::string_view bytes)
    {
        curl_off_t expected = 0;
        curl_easy_getinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown length is reported as -1, and kept as 0.
        mExchange->expected = std::max<curl_off_t>(expected, 0);
        // The sum includes this piece: with a limit of 1000, 200 bytes after 900 make 1100 and are
        // refused unstored, while exactly 1000 pass.
        if ((mExchange->received += std::ssize(bytes)) > mExchange->request.maxBytes)
            return HttpFailure::TooLarge;

        if (!SavesToFile())
            mExchange->response.body += bytes;
        else if (!PartialFile().write(bytes.data(), std::ssize(bytes)))
            return HttpFailure::CannotSave;
        return HttpFailure::None;
    }

    // Only a status from 200 to 299 goes to the file, so the text of a 404 lands in `body` and
    // leaves an existing file alone.
    bool SavesToFile() const { return !mExchange->request.saveTo.empty() && Status() / 100 == 2; }

    // Opens the file at the first use. The process id and serial keep downloads of the same target
    // apart, as in "a.bin.4242-1.part", and lying beside the target lets a rename put it in place.
    // A folder that cannot be made shows as a failed open.
    std::ofstream& PartialFile()
    {
        if (mPartialPath.empty()) {
            static std::atomic<int> serial = 0;
            mPartialPath = fmt::format("{}.{}-{}.part", mExchange->request.saveTo.string(), getpid(), ++serial);
            std::error_code ignored;
            std::filesystem::create_directories(mPartialPath.parent_path(), ignored);
            mPartialFile.open(mPartialPath, std::ios::binary);
        }
        return mPartialFile;
    }

    // An answer without a body has opened no file yet, so `PartialFile` creates an empty one.
    // Closing flushes, so a full disk is noticed before the rename replaces the target.
    bool CompleteFile()
    {
        PartialFile().close();
        std::error_code error;
        if (mPartialFile)
            std::filesystem::rename(mPartialPath, mExchange->request.saveTo, error);
        return mPartialFile && !error;
    }

    void DropPartialFile()
    {
        std::error_code ignored;
        // Clearing the path makes a second call do nothing. After a successful rename there is
        // nothing left at the old path to remove.
        if (!mPartialPath.empty())
            std::filesystem::remove(std::exchange(mPartialPath, {}), ignored);
    }

    CURLM* mMulti;
    CURL* mEasy = curl_easy_init();
    curl_slist* mHeaders = nullptr;
    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    std::shared_ptr<HttpExchange> mExchange;
    std::filesystem::path mPartialPath;
    std::ofstream mPartialFile;
};

} // namespace

HttpClient::Worker::Worker()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    mMulti = curl_multi_init();
    // The thread uses `mMulti` at once, so it starts last.
    mThread = std::thread(&Worker::Run, this);
}

// Waking the worker spares a wait for its poll to run out. Its connections are destroyed when
// `Run` returns, so the join must come before the multi handle is freed.
HttpClient::Worker::~Worker()
{
    mStopping = true;
    Wake();
    mThread.join();
    curl_multi_cleanup(mMulti);
    curl_global_cleanup();
}

void HttpClient::Worker::Start(std::shared_ptr<HttpExchange> exchange)
{
    const std::lock_guard lock(mMutex);
    mWaiting.push_back(std::move(exchange));
    Wake();
}

void HttpClient::Worker::Wake()
{
    // The library allows this call from other threads. A wake that comes between two polls makes
    // the next one return at once, so it is not lost.
    curl_multi_wakeup(mMulti);
}

// The condition runs with the mutex held, so it must not call `Start`.
void HttpClient::Worker::Await(double seconds, const std::function<bool()>& condition)
{
    std::unique_lock lock(mMutex);
    mEnded.wait_for(lock, std::chrono::duration<double>(seconds), condition);
}

void HttpClient::Worker::Run()
{
    std::list<Connection> connections;
    while (!mStopping) {
        std::unique_lock lock(mMutex);
        for (auto& exchange : std::exchange(mWaiting, {}))
            connections.emplace_back(mMulti, std::move(exchange));
        lock.unlock();

        int count = 0;
        curl_multi_perform(mMulti, &count);
        while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
            // The search always succeeds, because connections leave the list only after this loop.
            // Removing one here would also invalidate its message.
            std::ranges::find_if(connections, [message](const Connection& connection) {
                return connection.Is(message->easy_handle);
            })->Finish(message->data.result);
        }
        if (connections.remove_if([](const Connection& connection) { return connection.IsOver(); })) {
            // `done` is already set by now. Taking the mutex keeps the notice from falling between
            // a waiter's test and its sleep, where it would be lost.
            const std::lock_guard waiters(mMutex);
            mEnded.notify_all();
        }
        curl_multi_poll(mMulti, nullptr, 0, kIdleMilliseconds, nullptr);
    }
}

} // namespace engine
