#include "backend/social/Pushes.h"

#include "backend/accounts/Secrets.h"
#include "backend/storage/Calendar.h"

#include <thread>

namespace backend {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr auto kLongestPoll = 20s;
/// The operator's commands queue messages from another process, so a poll looks rather than waits to be told.
constexpr auto kLookInterval = 100ms;
constexpr std::size_t kLongestLanguageCode = 16;
constexpr std::int64_t kInvitationLifetimeSeconds = 15 * kSecondsPerMinute;
constexpr std::int64_t kMessageLifetimeSeconds = kDaysPerWeek * kSecondsPerDay;

void NoteLanguage(Call& call, const std::string& cultureInfo)
{
    call.player.pushLanguage = cultureInfo.substr(0, kLongestLanguageCode);
}

template <class Request>
void RegisterDevice(Call& call, const Request& request)
{
    NoteLanguage(call, request.cultureInfo);
    if (request.deviceToken.empty())
        return;
    const std::string hash = HashToken(request.deviceToken);
    call.db.Run("UPDATE pushDevices SET active = 0 WHERE tokenHash = ?", hash);
    call.db.Run("REPLACE INTO pushDevices VALUES (?, ?, ?, 1)", hash, call.player.lifeId, request.uniqueDeviceId);
}

void Register(Call& call, const SNSRequest& request)
{
    Demand(!request.deviceToken.empty(), "The push token is missing.", "deviceToken");
    RegisterDevice(call, request);
}

OSNotificationSubscriptions ResetSubscriptions(Call& call, const SNSRequest& request)
{
    RegisterDevice(call, request);
    call.player.pushesOn = true;
    return {call.player.pushesOn};
}

void UpdateSubscriptions(Call& call, const PushNotificationRequest& request)
{
    RegisterDevice(call, request);
    call.player.pushesOn = request.subscriptions.allOn;
}

std::vector<PushMessage> WaitingMessages(Database& database, const PushPollRequest& poll)
{
    Transaction db(database);
    const auto lifeId = db.One<std::int64_t>("SELECT lifeId FROM pushDevices WHERE tokenHash = ? AND active",
                                             HashToken(poll.deviceToken));
    if (!lifeId)
        return {};
    db.Run("DELETE FROM pushes WHERE lifeId = ? AND (id <= ? OR expiresAt <= ?)", *lifeId, poll.after, db.Now());
    auto messages = db.All<PushMessage>("SELECT * FROM pushes WHERE lifeId = ? ORDER BY id", *lifeId);
    db.Commit();
    return messages;
}

} // namespace

bool SendPush(Transaction& db, const Player& player, const PushMessage& message)
{
    if (!player.pushesOn)
        return false;
    const std::int64_t lifetime = message.joinCode.empty() ? kMessageLifetimeSeconds : kInvitationLifetimeSeconds;
    db.Run("DELETE FROM pushes WHERE lifeId = ? AND expiresAt <= ?", player.lifeId, db.Now());
    db.Run("INSERT INTO pushes VALUES (NULL, ?, ?, ?, ?, ?, ?)", player.lifeId, message.type, message.title,
           message.body, message.joinCode, db.Now() + lifetime);
    return true;
}

void ResumePushes(Call& call, const DeviceInfo& device)
{
    NoteLanguage(call, device.cultureInfo);
    call.db.Run("UPDATE pushDevices SET active = (lifeId = ?1) WHERE tokenHash IN "
                "(SELECT tokenHash FROM pushDevices WHERE lifeId = ?1 AND deviceId = ?2 AND NOT active)",
                call.player.lifeId, device.uniqueDeviceId);
}

void SuspendPushes(Transaction& db, std::int64_t lifeId, const std::string& deviceId)
{
    db.Run("UPDATE pushDevices SET active = 0 WHERE lifeId = ? AND deviceId = ?", lifeId, deviceId);
}

void AddPushEndpoints(Api& api)
{
    api.Post("secure/user/sns/register", Register);
    api.Post("secure/user/sns/preferences/reset", ResetSubscriptions);
    api.Post("secure/user/sns/preferences/update", UpdateSubscriptions);
}

PushService::PushService(HttpServer& server, Database& database) : mDatabase(database)
{
    server.Post("/push/poll", std::bind_front(&PushService::Poll, this));
}

HttpResponse PushService::Poll(const HttpRequest& request)
{
    const auto poll = engine::TryFromJson<PushPollRequest>(request.body);
    if (!poll || poll->deviceToken.empty())
        return {400};

    const auto deadline = std::chrono::steady_clock::now() + kLongestPoll;
    while (true) {
        const PushPollResponse answer{WaitingMessages(mDatabase, *poll)};
        if (!answer.messages.empty() || mClosed || std::chrono::steady_clock::now() >= deadline)
            return {.body = engine::ToJson(answer)};
        std::this_thread::sleep_for(kLookInterval);
    }
}

} // namespace backend
