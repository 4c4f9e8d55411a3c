#pragma once

#include "game/app/BF_Logger.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

/// A flag that the last screen handed over, or `otherwise`. A value of another type is logged.
inline bool NodeFlag(std::string_view key, bool otherwise)
{
    const auto flag = NavigationManager::GetNodeValue<bool>(key);
    if (!flag && NavigationManager::HasNodeDataSpecificKey(key))
        BF_Logger::LogError("The node data's {} is no flag", key);
    return flag.value_or(otherwise);
}

} // namespace game
