/*
 * Keeps push messages in the database until a device fetches them by long poll. Registering ties a
 * token's hash to a player, and SendPush queues rows for that player. Poll answers at once if
 * something waits; otherwise it leaves a Waiter for the Watch thread, which looks again when a
 * change counter has moved and gives up at the deadline. The waiters and the closed flag are
 * shared under mMutex. Code here that changes messages or devices calls NotePushChange, or waiting
 * polls would not notice it.
 */
#include "backend/social/Pushes.h"

#include "backend/accounts/Secrets.h"
#include "backend/storage/Calendar.h"

#include <atomic>

namespace backend {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

constexpr auto kLongestPoll = 20s;
/// The operator's commands queue messages from another process, which this one cannot be told of.
constexpr auto kLookInterval = 100ms;

/// Counts the changes to messages and devices that this process makes.
std::atomic<std::uint64_t> gPushChanges = 0;

void NotePushChange()
{
    ++gPushChanges;
}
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
    // The language is noted even when the request brings no token.
    NoteLanguage(call, request.cultureInfo);
    if (request.deviceToken.empty())
        return;
    const std::string hash = HashToken(request.deviceToken);
    // A token may have a row for several players. All are switched off before this player's row is
    // written as active, so at most one player's messages reach the device.
    call.db.Run("UPDATE pushDevices SET active = 0 WHERE tokenHash = ?", hash);
    call.db.Run("REPLACE INTO pushDevices VALUES (?, ?, ?, 1)", hash, call.player.lifeId, request.uniqueDeviceId);
    NotePushChange();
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

std::vector<PushMessage> WaitingMessages(Transaction& db, const PushPollRequest& poll)
{
    const auto lifeId = db.One<std::int64_t>("SELECT lifeId FROM pushDevices WHERE tokenHash = ? AND active",
                                             HashToken(poll.deviceToken));
    if (!lifeId)
        return {};
    // The poll's last seen id acknowledges what came before: with 7, messages up to 7 are deleted
    // and 8 onwards are sent. A message therefore goes out again until a later poll confirms it.
    db.Run("DELETE FROM pushes WHERE lifeId = ? AND (id <= ? OR expiresAt <= ?)", *lifeId, poll.after, db.Now());
    return db.All<PushMessage>("SELECT * FROM pushes WHERE lifeId = ? ORDER BY id", *lifeId);
}

} // namespace

bool SendPush(Transaction& db, const Player& player, const PushMessage& message)
{
    if (!player.pushesOn)
        return false;
    // A join code makes the message an invitation, which expires after 15 minutes, or 900 seconds.
    // Other messages last a week.
    const std::int64_t lifetime = message.joinCode.empty() ? kMessageLifetimeSeconds : kInvitationLifetimeSeconds;
    db.Run("DELETE FROM pushes WHERE lifeId = ? AND expiresAt <= ?", player.lifeId, db.Now());
    db.Run("INSERT INTO pushes VALUES (NULL, ?, ?, ?, ?, ?, ?)", player.lifeId, message.type, message.title,
           message.body, message.joinCode, db.Now() + lifetime);
    // The count rises before the caller commits, yet no look can miss the message. A look opens
    // its own Transaction, which waits for the database's lock until this one has ended.
    NotePushChange();
    return true;
}

void ResumePushes(Call& call, const DeviceInfo& device)
{
    NoteLanguage(call, device.cultureInfo);
    // For the tokens this player has switched off on this device, the comparison makes the
    // player's own row active and the rows of others inactive. A token already active for the
    // player is left alone.
    call.db.Run("UPDATE pushDevices SET active = (lifeId = ?1) WHERE tokenHash IN "
                "(SELECT tokenHash FROM pushDevices WHERE lifeId = ?1 AND deviceId = ?2 AND NOT active)",
                call.player.lifeId, device.uniqueDeviceId);
    NotePushChange();
}

void SuspendPushes(Transaction& db, std::int64_t lifeId, const std::string& deviceId)
{
    db.Run("UPDATE pushDevices SET active = 0 WHERE lifeId = ? AND deviceId = ?", lifeId, deviceId);
    NotePushChange();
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
    // Started last, since the thread uses the members and the lock as soon as it runs.
    mWatcher = std::thread(&PushService::Watch, this);
}

void PushService::Close()
{
    {
        const std::lock_guard lock(mMutex);
        mClosed = true;
    }
    mWake.notify_all();
    // The destructor calls Close again, and by then there may be no thread left to join.
    if (mWatcher.joinable())
        mWatcher.join();
}

HttpResponse PushService::Poll(const HttpRequest& request)
{
    auto poll = engine::TryFromJson<PushPollRequest>(request.body);
    if (!poll || poll->deviceToken.empty())
        return {400};

    // Both counters are read before the messages. A change that arrives in between then differs
    // from the noted value and causes another look; read afterwards, it could be taken as already
    // seen.
    const std::uint64_t looked = gPushChanges;
    const std::int64_t lookedElsewhere = mDatabase.ChangesElsewhere();
    Transaction db(mDatabase);
    const PushPollResponse answer{WaitingMessages(db, *poll)};
    // Ends the transaction before mMutex is taken. Watch holds mMutex while it opens a
    // transaction, so holding both here in the opposite order could deadlock.
    db.Commit();
    const std::lock_guard lock(mMutex);
    if (!answer.messages.empty() || mClosed)
        return {.body = engine::ToJson(answer)};
    auto later = std::make_shared<LaterAnswer>();
    mWaiters.push_back(
        {std::move(*poll), later, std::chrono::steady_clock::now() + kLongestPoll, looked, lookedElsewhere});
    return {.later = std::move(later)};
}

void PushService::Watch()
{
    std::unique_lock lock(mMutex);
    while (!mClosed) {
        // Only Close notifies. Changes are found when the interval runs out, at most about 100 ms
        // late.
        mWake.wait_for(lock, kLookInterval);
        const std::uint64_t changes = gPushChanges;
        // With nobody waiting, the database is not asked.
        const std::int64_t elsewhere = mWaiters.empty() || mClosed ? 0 : mDatabase.ChangesElsewhere();
        const auto hasChanged = [&](const Waiter& waiter) {
            return waiter.looked != changes || waiter.lookedElsewhere != elsewhere;
        };
        const bool anyToLook = std::ranges::any_of(mWaiters, hasChanged);
        std::vector<std::pair<std::shared_ptr<LaterAnswer>, PushPollResponse>> answers;
        if (anyToLook && !mClosed) {
            Transaction db(mDatabase);
            for (Waiter& waiter : mWaiters) {
                if (!hasChanged(waiter))
                    continue;
                waiter.looked = changes;
                waiter.lookedElsewhere = elsewhere;
                if (PushPollResponse found{WaitingMessages(db, waiter.poll)}; !found.messages.empty()) {
                    answers.emplace_back(waiter.answer, std::move(found));
                    // An empty answer marks the waiter as served, so the deadline check passes
                    // over it and the erase removes it.
                    waiter.answer.reset();
                }
            }
            db.Commit();
        }
        const auto now = std::chrono::steady_clock::now();
        for (Waiter& waiter : mWaiters) {
            if (waiter.answer && (mClosed || waiter.deadline <= now)) {
                answers.emplace_back(waiter.answer, PushPollResponse{});
                waiter.answer.reset();
            }
        }
        std::erase_if(mWaiters, [](const Waiter& waiter) { return !waiter.answer; });
        // Answers are given without the lock, so that new polls can join meanwhile.
        lock.unlock();
        for (auto& [answer, response] : answers)
            answer->Give({.body = engine::ToJson(response)});
        lock.lock();
    }
    // A poll may have joined while the lock was released, just before closing. It still gets its
    // empty answer.
    for (Waiter& waiter : mWaiters)
        waiter.answer->Give({.body = engine::ToJson(PushPollResponse{})});
    mWaiters.clear();
}

} // namespace backend
