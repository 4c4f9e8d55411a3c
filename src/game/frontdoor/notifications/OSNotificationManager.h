#pragma once

#include "engine/device/NotificationService.h"
#include "game/app/BFManager.h"
#include "protocol/records/Push.h"

namespace game {

/// Its names travel as the "type" of a notification.
enum class OSNotificationType {
    GenericMessage,
    Promotional,
    DaysOutGameReminder,
    NewDailyTask,
    IdleCoinsReady,
    FriendContestActivity
};
BOOST_DESCRIBE_ENUM(OSNotificationType, GenericMessage, Promotional, DaysOutGameReminder, NewDailyTask, IdleCoinsReady,
                    FriendContestActivity)

struct PushToken {
    std::string pushToken;
};
BOOST_DESCRIBE_STRUCT(PushToken, (), (pushToken))

struct ScheduledOSNotification {
    std::string playerId;
    std::string notificationId;
    OSNotificationType notificationType = OSNotificationType::GenericMessage;
    std::string title;
    std::string body;
};

/// The signed-in player's push and local notifications. A message that arrives becomes a toast; a friend's invitation
/// is held, as a sticky notification, until the menu offers it.
class OSNotificationManager final : public BFManager<OSNotificationManager> {
public:
    /// Loads the player's subscription, registers for pushes and schedules the reminders.
    void Initialize();
    /// Schedules the reminders anew from the present profile and tasks.
    void ReschedulePossibleNotifications();

    /// All off before `Initialize`.
    OSNotificationSubscriptions GetNotificationSubscriptions() const;
    /// Whether these are the ones in force.
    bool CompareNotificationSubscriptions(const OSNotificationSubscriptions& newSubscriptions) const;
    /// Call it once the server has accepted them.
    void SaveNotificationSubscriptions(const OSNotificationSubscriptions& newSubscriptions);
    /// The last token that the server accepted for this player, or an empty text.
    static std::string SavedPushToken();

    std::optional<Notification> GetFirstStickyNotificationOfType(OSNotificationType type) const;
    void RemoveStickyNotification(const Notification& notification);

    /// Makes and records one, which is then for `ScheduleLocalNotification`.
    Notification CreateNotification(OSNotificationType type, std::string title, std::string body, std::int64_t seconds);
    /// Gives its identifier.
    std::string ScheduleLocalNotification(const Notification& notification);
    void CancelLocalNotification(std::string identifier);
    void CancelLocalNotificationsOfType(OSNotificationType type);
    void CancelAllLocalNotifications();
    /// Those of this run, oldest first.
    const std::vector<ScheduledOSNotification>& GetScheduledNotifications() const { return scheduledNotifications; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoggedOut();

    void LoadSubscriptions();
    void OnRegistered(const std::string& deviceToken, const std::string& error);
    void ScheduleReminder(OSNotificationType type, DateTime at, std::string_view titleKey, std::string_view bodyKey);

    void OnNotificationReceived(const Notification& notification);
    void HoldInvitation(const Notification& invitation);

    std::vector<ScheduledOSNotification> scheduledNotifications;
    std::vector<Notification> stickyNotifications;
    std::optional<OSNotificationSubscriptions> notificationSubscriptions;
    /// The one on its way to the server.
    std::string lastNotificationToken;
};
BOOST_DESCRIBE_STRUCT(OSNotificationManager, (Component), ())

} // namespace game
