#pragma once

#include "game/app/BFManager.h"

namespace game {

/// The player's push and local notifications.
class OSNotificationManager final : public BFManager<OSNotificationManager> {
public:
    /// Schedules the reminders anew from the present profile and tasks.
    void ReschedulePossibleNotifications();
};

} // namespace game
