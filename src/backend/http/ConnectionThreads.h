#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

/// A pool that grows on demand. Kept-alive connections and long polls each hold a thread, so a fixed handful of
/// threads would let a few idle games starve the others.
class ConnectionThreads {
public:
    ~ConnectionThreads() { Drain(); }

    void Run(std::function<void()> job);

    /// Finishes every job and ends the threads.
    void Drain();

private:
    static constexpr std::size_t kMaxThreads = 512;

    void Work();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mJobs;
    std::vector<std::thread> mThreads;
    std::size_t mIdleThreads = 0;
    bool mDraining = false;
};

} // namespace backend
