#pragma once

#include "game/Prelude.h"

namespace game {

/// The game server's clock, so that countdowns hold even when the device's is wrong. Any thread may read it.
class ServerTimeManager {
public:
    /// Stands for "no deadline".
    static constexpr DateTime UnixEpoch = DateTime::UnixEpoch();

    static void UpdateClientSideDrift(DateTime serverDateTime);
    /// The server's time minus the device's, in seconds; 0 until a profile has arrived.
    static double clientSideTimeDrift();
    /// Now, in UTC.
    static DateTime GetTimestamp();
    /// Never negative.
    static TimeSpan GetTimeLeft(DateTime expirationTime);
};

} // namespace game
