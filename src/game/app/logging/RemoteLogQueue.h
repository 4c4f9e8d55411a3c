#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Logs.h"

#include <mutex>

namespace game {

/// The entries that wait for the next post to the game server. Safe on any thread.
class RemoteLogQueue {
public:
    /// Stamped with the device's local time as if that were UTC, which is what the server expects.
    static LogRequest buildRequest(std::string_view message, BFM_Enums::LogLevel level)
    {
        return {Time::Local().UnixSeconds(), std::int32_t(level), std::string(message)};
    }

    void Add(std::string_view message, BFM_Enums::LogLevel level)
    {
        LogRequest entry = buildRequest(message, level);
        const std::lock_guard lock(_remoteLock);
        mEntries.logRequests.push_back(std::move(entry));
    }

    LogRequestContainer TakeAll()
    {
        const std::lock_guard lock(_remoteLock);
        return std::exchange(mEntries, {});
    }

private:
    std::mutex _remoteLock;
    LogRequestContainer mEntries;
};

} // namespace game
