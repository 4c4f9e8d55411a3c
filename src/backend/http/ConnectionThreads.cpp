/*
 * Runs queued jobs in order on threads added as needed. Run queues a job and wakes a worker; Work
 * loops until Drain has been called and the queue is empty.
 */
#include "backend/http/ConnectionThreads.h"

namespace backend {

void ConnectionThreads::Run(std::function<void()> job)
{
    const std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
    // A woken thread counts as idle until it holds the lock, so the whole queue is compared.
    if (mJobs.size() > mIdleThreads && mThreads.size() < kMaxThreads)
        mThreads.emplace_back(&ConnectionThreads::Work, this);
    mWake.notify_one();
}

void ConnectionThreads::Drain()
{
    {
        const std::lock_guard lock(mMutex);
        mDraining = true;
        mWake.notify_all();
    }
    for (std::thread& thread : mThreads)
        thread.join();
    mThreads.clear();
}

void ConnectionThreads::Work()
{
    std::unique_lock lock(mMutex);
    while (true) {
        ++mIdleThreads;
        mWake.wait(lock, [this] { return mDraining || !mJobs.empty(); });
        --mIdleThreads;
        if (mJobs.empty())
            return;
        const std::function<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        // Unlocked during the job, so that others can queue and take work.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace backend
