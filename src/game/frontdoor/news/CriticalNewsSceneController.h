#pragma once

#include "game/server/inbox/InboxMessage.h"

namespace game {

/// Shows the urgent news that came with a profile, one item after another.
class CriticalNewsSceneController {
public:
    /// Replaces the queue, unless there is no news.
    static void UpdateFromPlayerResponse(const std::vector<NotificationNews>& aCriticalMessages)
    {
        if (!aCriticalMessages.empty())
            sCriticalMessages = std::vector<InboxMessage>(aCriticalMessages.begin(), aCriticalMessages.end());
    }

    static bool HasCriticalUpdatesToShow() { return !sCriticalMessages.empty(); }

private:
    static inline std::vector<InboxMessage> sCriticalMessages;
};

} // namespace game
