#pragma once

#include "backend/api/Api.h"
#include "protocol/records/Account.h"
#include "protocol/records/Push.h"

#include <atomic>

namespace backend {

/// Queues a message for the player's device. False when the player has switched pushes off.
bool SendPush(Transaction& db, const Player& player, const protocol::PushMessage& message);

/// A device registers its push token once for each player, so signing in and out decides whose messages it gets.
void ResumePushes(Call& call, const protocol::DeviceInfo& device);
void SuspendPushes(Transaction& db, std::int64_t lifeId, const std::string& deviceId);

/// Registration and subscriptions.
void AddPushEndpoints(Api& api);

/// Stands in for the phone maker's push service: devices wait for their messages with a long poll.
class PushService {
public:
    PushService(HttpServer& server, Database& database);

    /// Ends the polls that are waiting, so that the server can stop.
    void Close() { mClosed = true; }

private:
    HttpResponse Poll(const HttpRequest& request);

    Database& mDatabase;
    std::atomic<bool> mClosed = false;
};

} // namespace backend
