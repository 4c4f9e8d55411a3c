/*
 * Keeps for each key what was left at its last miss and when that was, and works out the refill on
 * reading, so no timer has to top anything up.
 */
#include "backend/lobby/CodeMisses.h"

#include <algorithm>

namespace backend {

double CodeMisses::Table::Left(const std::string& key, double now) const
{
    const auto found = byKey.find(key);
    if (found == byKey.end())
        return allowance.most;
    // With 2 left 90 seconds ago and 60 seconds per miss, this gives 2 + 1.5 = 3.5, if most allows
    // it.
    return std::min(allowance.most, found->second.left + (now - found->second.at) / allowance.secondsPerMiss);
}

void CodeMisses::Table::Count(const std::string& key, double now)
{
    const double left = Left(key, now) - 1;
    byKey[key] = {left, now};
}

void CodeMisses::Table::ForgetRecovered(double now)
{
    // Forgetting these changes no result, as an absent key also reads as full.
    std::erase_if(byKey, [&](const auto& entry) { return Left(entry.first, now) >= allowance.most; });
}

bool CodeMisses::MayTry(const OnlineCaller& caller, double now) const
{
    return mAddresses.Left(caller.addressShare, now) >= 1 && mPlayers.Left(caller.playerId, now) >= 1;
}

void CodeMisses::Count(const OnlineCaller& caller, double now)
{
    mAddresses.Count(caller.addressShare, now);
    mPlayers.Count(caller.playerId, now);
}

void CodeMisses::ForgetRecovered(double now)
{
    mAddresses.ForgetRecovered(now);
    mPlayers.ForgetRecovered(now);
}

} // namespace backend
