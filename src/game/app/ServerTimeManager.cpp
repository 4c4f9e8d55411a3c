/*
 * Keeps one offset, server time minus device time, which each valid server timestamp replaces and
 * each reading of server time adds to the device's clock. Being atomic, it can be read on one
 * thread while another stores it.
 */
#include "game/app/ServerTimeManager.h"

#include <atomic>

namespace game {
namespace {

std::atomic<TimeSpan> gDrift;

/// The drift is measured against one world's clock, and ends with that world.
struct DriftKeeper final : Tracked {
    explicit DriftKeeper(World&) {}
    ~DriftKeeper() override { gDrift = TimeSpan{}; }
};

} // namespace

void ServerTimeManager::UpdateClientSideDrift(DateTime serverDateTime)
{
    if (serverDateTime == DateTime{}) {
        Log::Warning("Client time drift function passed default value and may be out of sync ");
        return;
    }
    // The result is unused: the keeper only has to exist in this world, so that its destructor
    // clears the drift.
    World::Current().Get<DriftKeeper>();
    gDrift = serverDateTime - Time::Utc();
}

double ServerTimeManager::clientSideTimeDrift()
{
    return gDrift.load().TotalSeconds();
}

DateTime ServerTimeManager::GetTimestamp()
{
    return Time::Utc() + gDrift.load();
}

TimeSpan ServerTimeManager::GetTimeLeft(DateTime expirationTime)
{
    // A deadline 5 seconds past gives -5 seconds, which the maximum turns into zero.
    return std::max(expirationTime - GetTimestamp(), TimeSpan{});
}

} // namespace game
