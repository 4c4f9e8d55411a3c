#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/World.h"

namespace engine {

class DeviceSheet;

struct Notification {
    std::string identifier;
    std::string title;
    std::string body;
    std::map<std::string, std::string> userInfo;
    /// A local one fires once, this long after it was scheduled. A push has none.
    std::optional<std::int64_t> triggerSeconds;
    std::string soundFile;
    std::string tag;
    int badge = 0;
    /// The player started the game by tapping it.
    bool launchedApp = false;

    bool IsLocal() const { return triggerSeconds.has_value(); }
    /// Empty when there is no such entry.
    std::string Info(const std::string& key) const { return userInfo.contains(key) ? userInfo.at(key) : ""; }
};
BOOST_DESCRIBE_STRUCT(Notification, (), (identifier, title, body, userInfo, triggerSeconds, soundFile, tag, badge))

enum class NotificationPermission { Undecided, Allowed, Denied };
BOOST_DESCRIBE_ENUM(NotificationPermission, Undecided, Allowed, Denied)

struct PendingNotification {
    Notification notification;
    DateTime due;
};
BOOST_DESCRIBE_STRUCT(PendingNotification, (), (notification, due))

/// What a phone remembers for an app while that is not running.
struct NotificationState {
    NotificationPermission permission = NotificationPermission::Undecided;
    std::vector<PendingNotification> scheduled;
    /// Those that fired while the game was closed or in the background.
    std::vector<Notification> delivered;
    int badge = 0;
    std::string pushToken;
    /// The token is good for this push service only.
    std::string pushAddress;
    std::int64_t lastPushId = 0;
};
BOOST_DESCRIBE_STRUCT(NotificationState, (),
                      (permission, scheduled, delivered, badge, pushToken, pushAddress, lastPushId))

/// Stands in for the phone's notification service, with its state in "notifications.json" in the data folder. Pushes
/// come from the backend by long poll. A running game receives notifications whatever the permission; the phone's own
/// list, which a desktop does not show, needs it.
class NotificationService final : public Tracked {
public:
    explicit NotificationService(World& world);
    static NotificationService& Get() { return World::Current().Get<NotificationService>(); }

    /// Asks the player, once for each device. A script's device that has no state yet has allowed them.
    void RequestPermission();
    /// Begins to listen at the push service. The answer comes in a later frame: a token, or the text of an error.
    void RegisterForPush(std::string address, Callback<const std::string&, const std::string&> onResult);

    /// Gives the text of an error, or an empty one.
    [[nodiscard]] std::string Schedule(Notification notification);
    void Cancel(std::string_view identifier);
    void CancelAll();
    void SetBadge(int count);
    void RemoveAllDelivered();
    const NotificationState& State() const { return mState; }

    Event<const Notification&> OnReceived;

private:
    void Decide(NotificationPermission permission);
    std::vector<Notification> TakeDue();
    void DeliverToGame();
    void DeliverToList();
    Sequence Register(std::string address, Callback<const std::string&, const std::string&> onResult);
    Sequence Listen();
    bool TakePushes(std::string_view json);
    bool Save() const;

    World& mWorld;
    std::filesystem::path mFile;
    NotificationState mState;
    Ref<DeviceSheet> mPrompt;
    SequenceHandle mListening;
};

} // namespace engine
