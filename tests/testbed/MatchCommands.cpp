#include "game/match/PlayManager.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

Value AwardPowerup(tools::Driver&, tools::Arguments& arguments)
{
    const auto powerup = FromValue<BFM_Enums::Powerup>(arguments.Word());
    NetworkRandomPowerupManager::Instance()->DebugAwardPowerup(std::uint8_t(powerup), std::uint8_t(arguments.Number()));
    return {};
}

Value SetTimeLeft(tools::Driver&, tools::Arguments& arguments)
{
    PlayManager::Instance->timeLeftCounter.Set(std::uint8_t(arguments.Number()));
    return {};
}

const tools::CommandSet kCommands{
    {"powerup", "NAME SEAT: on the host, awards that power-up", &AwardPowerup},
    {"time-left", "SECONDS: on the host, sets the round's clock", &SetTimeLeft},
};

} // namespace
} // namespace game
