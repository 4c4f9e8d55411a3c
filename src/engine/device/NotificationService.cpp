/*
 * Keeps scheduled and delivered notifications, the permission, the badge and the push registration
 * in one state, which is written to a file after changes. `TakeDue` removes what has come due.
 * `DeliverToGame` hands that to listeners during play, while `DeliverToList` files it at startup
 * and when a pause ends. Push messages take another path: `Register` settles the token, `Listen`
 * polls the server, and `TakePushes` raises the same `OnReceived`.
 */
#include "engine/device/NotificationService.h"

#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSheet.h"
#include "engine/net/HttpClient.h"

#include <random>

namespace engine {
namespace {

constexpr double kRetrySeconds = 3;
constexpr const char* kCannotSave = "the device's notification settings cannot be saved";

// Four numbers of 32 bits, each padded to eight digits, give 32 hexadecimal digits.
std::string NewToken()
{
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

/// Whatever a message holds besides its number and texts is user information.
Notification FromPush(const Value& message)
{
    Notification push;
    for (const auto& [name, value] : message.Members()) {
        // An unknown name creates its entry in `userInfo`, and the reference lets one assignment
        // serve all four cases.
        std::string& field = name == "id"      ? push.identifier
                             : name == "title" ? push.title
                             : name == "body"  ? push.body
                                               : push.userInfo[name];
        field = value.IsNull() ? "" : value.AsText();
    }
    return push;
}

} // namespace

NotificationService::NotificationService(World& world) : mWorld(world)
{
    Application& application = world.Get<Application>();
    if (!application.DataFolder().empty())
        mFile = application.DataFolder() / "notifications.json";
    // Without a readable saved state the defaults hold, except that a script starts with
    // permission and so meets no prompt.
    if (auto saved = TryFromJson<NotificationState>(ReadFile(mFile).value_or("")))
        mState = std::move(*saved);
    else if (application.IsScripted())
        mState.permission = NotificationPermission::Allowed;

    // Runs before the network phase is hooked up, so what came due while the game was closed goes
    // to the list and not to listeners.
    DeliverToList();
    application.OnPause.Add(this, [this](bool paused) {
        if (!paused)
            DeliverToList();
    });
    world.On(FramePhase::Network).Add(this, &NotificationService::DeliverToGame);
}

void NotificationService::RequestPermission()
{
    // An answer is final: once allowed or denied, the sheet is not shown again. `mPrompt` prevents
    // a second sheet while the first is open.
    if (mState.permission != NotificationPermission::Undecided || mPrompt)
        return;
    Localization& texts = mWorld.Get<Localization>();
    const auto answer = [this](NotificationPermission given) {
        return Callback<>(this, [this, given] { Decide(given); });
    };
    mPrompt = DeviceSheet::Show(
        texts.Get("NotificationPermissionTitle"), texts.Get("NotificationPermissionBody"),
        {{"AllowNotifications", texts.Get("NotificationPermissionAllow"), answer(NotificationPermission::Allowed)},
         {"DenyNotifications", texts.Get("NotificationPermissionDeny"), answer(NotificationPermission::Denied)}});
}

void NotificationService::Decide(NotificationPermission permission)
{
    mState.permission = permission;
    Save();
}

std::string NotificationService::Schedule(Notification notification)
{
    // A missing interval counts as 0 and is refused too, which makes the dereference below valid.
    if (notification.triggerSeconds.value_or(0) <= 0)
        return "the time interval must be above zero";
    // Has to be worked out before the notification is moved away on the next line.
    const DateTime due = Time::Utc().AddSeconds(double(*notification.triggerSeconds));
    mState.scheduled.push_back({std::move(notification), due});
    return Save() ? "" : kCannotSave;
}

void NotificationService::Cancel(std::string_view identifier)
{
    if (std::erase_if(mState.scheduled, [&](const auto& one) { return one.notification.identifier == identifier; }))
        Save();
}

void NotificationService::CancelAll()
{
    if (!std::exchange(mState.scheduled, {}).empty())
        Save();
}

void NotificationService::SetBadge(int count)
{
    if (std::exchange(mState.badge, count) != count)
        Save();
}

void NotificationService::RemoveAllDelivered()
{
    if (!std::exchange(mState.delivered, {}).empty())
        Save();
}

// The time is read once, so all entries are judged by the same moment. This changes only the state
// in memory; callers have to save.
std::vector<Notification> NotificationService::TakeDue()
{
    std::vector<Notification> due;
    std::erase_if(mState.scheduled, [&due, now = Time::Utc()](const PendingNotification& pending) {
        if (pending.due <= now)
            due.push_back(pending.notification);
        return pending.due <= now;
    });
    return due;
}

void NotificationService::DeliverToGame()
{
    for (const Notification& notification : TakeDue()) {
        // Saved before the game is told, so a listener that fails cannot make the notification
        // come due again after a restart.
        Save();
        OnReceived.Raise(notification);
    }
}

void NotificationService::DeliverToList()
{
    for (const Notification& notification : TakeDue()) {
        // Without permission a due notification is dropped, though its removal is still saved. If
        // several arrive, the last one sets the badge.
        if (mState.permission == NotificationPermission::Allowed) {
            mState.delivered.push_back(notification);
            mState.badge = notification.badge;
        }
        Save();
    }
}

void NotificationService::RegisterForPush(std::string address,
                                          Callback<const std::string&, const std::string&> onResult)
{
    Register(std::move(address), std::move(onResult)).Start(this);
}

Sequence NotificationService::Register(std::string address, Callback<const std::string&, const std::string&> onResult)
{
    co_await NextFrame();
    // The same address keeps its token and last message number, so a restart carries on where it
    // was. A new address stops the old polling first, then starts over with a fresh token and
    // number 0.
    if (mState.pushToken.empty() || mState.pushAddress != address) {
        mListening.Stop();
        mState.pushToken = NewToken();
        mState.pushAddress = address;
        mState.lastPushId = 0;
    }
    if (!Save()) {
        onResult({}, kCannotSave);
        co_return;
    }
    // A poll that is already running for this address is left alone, so registering twice does not
    // listen twice.
    if (!mListening.IsRunning())
        mListening = Listen().Start(this);
    onResult(mState.pushToken, {});
}

Sequence NotificationService::Listen()
{
    while (true) {
        Value poll = Value::Map();
        poll.Set("deviceToken", mState.pushToken);
        // Read from the state anew in each round, so the server is asked only for messages after
        // the last one taken.
        poll.Set("after", mState.lastPushId);
        const HttpRequest request{.url = mState.pushAddress + "poll",
                                  .method = "POST",
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = poll.Json(),
                                  .longPoll = true};
        const Task<HttpResponse> polling = mWorld.Get<HttpClient>().Fetch(request);
        const HttpResponse response = co_await polling;
        // After a good answer the next poll starts at once. A failed request or an unreadable
        // answer waits three seconds, so a server that is down is not flooded.
        if (!response.IsSuccess() || !TakePushes(response.body))
            co_await RealSeconds(kRetrySeconds);
    }
}

bool NotificationService::TakePushes(std::string_view json)
{
    std::vector<Notification> pushes;
    try {
        const Value answer = Value::ParseJson(json);
        const Value* messages = answer.Find("messages");
        if (!messages)
            return false;
        for (const Value& message : messages->Items()) {
            pushes.push_back(FromPush(message));
            mState.lastPushId = Value::Scalar(pushes.back().identifier).AsInteger();
        }
    } catch (const DataError&) {
        return false;
    }
    // The last number is on disk before listeners run, so a restart does not ask for these
    // messages again.
    if (!pushes.empty())
        Save();
    for (const Notification& push : pushes)
        Guarded("a push message", [&] { OnReceived.Raise(push); });
    return true;
}

bool NotificationService::Save() const
{
    // Without a file the state lives in memory alone, and that counts as success, so scheduling
    // and registering still work.
    return mFile.empty() || WriteFileAtomically(mFile, ToJson(mState));
}

} // namespace engine
