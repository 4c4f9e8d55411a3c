#pragma once

#include "engine/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// What the main thread and the worker share of one request. It holds no `Ref`, so either may free it.
struct HttpExchange {
    HttpRequest request;
    /// The version tag of the cached answer, if there is one.
    std::string knownTag;
    /// The worker's until `done`.
    HttpResponse response;
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> expected = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
};

struct HttpCall::Transfer {
    Ref<HttpClient> client;
    std::shared_ptr<HttpExchange> exchange;
    Callback<const HttpResponse&> onDone;
    Callback<std::int64_t, std::int64_t> onProgress;
    std::int64_t reportedBytes = 0;
    /// The cached answer that the server was asked to confirm.
    std::shared_ptr<const HttpResponse> cached;
};

/// The thread that moves the bytes, so that a transfer's speed does not depend on the frame rate.
class HttpClient::Worker {
public:
    Worker();
    ~Worker();

    void Start(std::shared_ptr<HttpExchange> exchange);
    /// Makes the worker look for new and cancelled requests.
    void Wake();
    /// Tests the condition now and whenever a request ends.
    void Await(double seconds, const std::function<bool()>& condition);

private:
    void Run();

    void* mMulti;
    std::mutex mMutex;
    std::condition_variable mEnded;
    std::vector<std::shared_ptr<HttpExchange>> mWaiting;
    std::atomic<bool> mStopping = false;
    std::thread mThread;
};

} // namespace engine
