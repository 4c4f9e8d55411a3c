#pragma once

#include "backend/api/Api.h"
#include "protocol/records/Account.h"
#include "protocol/records/Push.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backend {

/// Queues a message for the player's device. False when the player has switched pushes off.
bool SendPush(Transaction& db, const Player& player, const protocol::PushMessage& message);

/// A device registers its push token once for each player, so signing in and out decides whose messages it gets.
void ResumePushes(Call& call, const protocol::DeviceInfo& device);
void SuspendPushes(Transaction& db, std::int64_t lifeId, const std::string& deviceId);

/// Registration and subscriptions.
void AddPushEndpoints(Api& api);

/// Stands in for the phone maker's push service: devices wait for their messages with a long poll. A waiting poll
/// holds no thread, and the polls are looked at again only when a message or a device may have changed.
class PushService {
public:
    PushService(HttpServer& server, Database& database);
    ~PushService() { Close(); }

    /// Ends the polls that are waiting, so that the server can stop.
    void Close();

private:
    struct Waiter {
        protocol::PushPollRequest poll;
        std::shared_ptr<LaterAnswer> answer;
        std::chrono::steady_clock::time_point deadline;
        /// The count of this process's changes, and the database's of others, when the poll last looked.
        std::uint64_t looked = 0;
        std::int64_t lookedElsewhere = 0;
    };

    HttpResponse Poll(const HttpRequest& request);
    void Watch();

    Database& mDatabase;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<Waiter> mWaiters;
    bool mClosed = false;
    std::thread mWatcher;
};

} // namespace backend
