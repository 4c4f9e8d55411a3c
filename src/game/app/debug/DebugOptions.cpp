/*
 * Registers the options asset and takes the password from the current settings.
 */
#include "game/app/debug/DebugOptions.h"

#include "protocol/Settings.h"

namespace game {

REGISTER_ASSET(DebugOptions)

const std::string& DebugOptions::DEBUG_PASSWORD()
{
    return Settings::Current().debugPassword;
}

} // namespace game
