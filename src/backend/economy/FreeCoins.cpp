/*
 * Pays coins for idle time and for watched ads. Idle income is worked out on demand from the clock
 * and idleSince, which a paid collection moves to the present, while adsToday picks an ad's award
 * and holds it to the daily limit.
 */
#include "backend/economy/FreeCoins.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/Matches.h"
#include "backend/economy/Wallet.h"
#include "backend/storage/Calendar.h"
#include "protocol/records/Ads.h"

namespace backend {
namespace {

using namespace protocol;

PlayerResponse CollectIdleIncome(Call& call)
{
    if (const std::int32_t income = IdleIncome(call); income > 0) {
        call.player.sc += income;
        // The time moves only when a coin is paid, so collecting too early loses no progress.
        call.player.idleSince = call.db.Now();
    }
    return ProfileOf(call);
}

AdAwardResponse ReportWatchedAd(Call& call, const WatchedAdRequest& request)
{
    Reward reward;
    if (request.adTypeId == BFM_Enums::AD_TYPE::RewardSC) {
        Demand(call.player.adsToday < call.economy.rules.adsPerDay, "You have watched all of today's ads.");
        reward.sc = NextAdAward(call);
        ++call.player.adsToday;
    } else if (request.adTypeId == BFM_Enums::AD_TYPE::ShareMultiplier) {
        reward = TakeShareBonus(call);
    }
    Grant(call.db, call.player, reward);
    return {reward.sc, reward.stars, ProfileOf(call)};
}

} // namespace

std::int32_t IdleIncome(const Call& call)
{
    const std::int64_t fullSeconds = IdleFullAt(call) - call.player.idleSince;
    // With 100 coins for 60 minutes, 90 seconds give 100 * 90 / 3600 = 2, and two hours give 100.
    // idleFullMinutes must not be 0.
    const std::int64_t seconds = std::clamp<std::int64_t>(call.db.Now() - call.player.idleSince, 0, fullSeconds);
    return static_cast<std::int32_t>(call.economy.rules.idleFullSc * seconds / fullSeconds);
}

std::int64_t IdleFullAt(const Call& call)
{
    return call.player.idleSince + call.economy.rules.idleFullMinutes * kSecondsPerMinute;
}

std::int32_t NextAdAward(const Call& call)
{
    if (call.player.adsToday >= call.economy.rules.adsPerDay)
        return 0;
    const std::vector<std::int32_t>& awards = call.economy.rules.adAwards;
    // Further ads repeat the last award: of 50, 30 and 20, the fifth ad pays 20.
    return awards[std::min<std::size_t>(call.player.adsToday, awards.size() - 1)];
}

void AddFreeCoinEndpoints(Api& api)
{
    api.Get("secure/user/claim/idleaward", CollectIdleIncome);
    api.Post("secure/user/watchedad", ReportWatchedAd);
}

} // namespace backend
