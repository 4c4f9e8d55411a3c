#pragma once

#include "game/app/BFManager.h"
#include "protocol/records/Push.h"

namespace game {

enum class OSNotificationType {
    GenericMessage,
    Promotional,
    DaysOutGameReminder,
    NewDailyTask,
    IdleCoinsReady,
    FriendContestActivity
};

struct OSNotification {
    std::string title;
    std::string body;
    std::map<std::string, std::string> userInfo;
};

/// The player's push and local notifications.
class OSNotificationManager final : public BFManager<OSNotificationManager> {
public:
    void Initialize() {}
    /// Schedules the reminders anew from the present profile and tasks.
    void ReschedulePossibleNotifications() {}

    OSNotificationSubscriptions GetNotificationSubscriptions() const { return {}; }
    bool CompareNotificationSubscriptions(const OSNotificationSubscriptions&) const { return true; }
    void SaveNotificationSubscriptions(const OSNotificationSubscriptions&) {}
    static std::string SavedPushToken() { return {}; }

    std::optional<OSNotification> GetFirstStickyNotificationOfType(OSNotificationType) const { return {}; }
    void RemoveStickyNotification(const OSNotification&) {}
};

} // namespace game
