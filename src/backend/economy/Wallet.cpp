/*
 * Takes costs from a player, adds rewards and makes weighted draws. Charge checks price and
 * balance before it subtracts anything, so a refusal leaves the player as it was. Grant changes
 * the player in memory and writes only cosmetics to the database.
 */
#include "backend/economy/Wallet.h"

#include "backend/accounts/Secrets.h"

#include <numeric>

namespace backend {

void DemandAgreed(const Cost& cost, const Cost& agreed)
{
    Demand(cost == agreed, "The price has changed. Please try again.");
}

bool CanAfford(const Player& player, const Cost& cost)
{
    return player.sc >= cost.sc && player.hc >= cost.hc && player.stars >= cost.stars;
}

void Charge(Call& call, const Cost& cost, const Cost& agreed)
{
    DemandAgreed(cost, agreed);
    Demand(CanAfford(call.player, cost), "You cannot afford that.");
    call.player.sc -= cost.sc;
    call.player.hc -= cost.hc;
    call.player.stars -= cost.stars;
}

void Grant(Transaction& db, Player& player, const Reward& reward)
{
    constexpr std::int32_t kLargestDiscount = 90;
    player.sc += reward.sc;
    player.hc += reward.hc;
    player.stars += reward.stars;
    // Discounts add up to the cap at most: 80 + 20 gives 90.
    player.packDiscount = std::min(player.packDiscount + reward.packDiscount, kLargestDiscount);
    for (const CosmeticId id : reward.cosmetics)
        db.Run("INSERT OR IGNORE INTO cosmetics VALUES (?, ?, ?)", player.lifeId, id.cosmeticType, id.bitPos);
}

std::size_t DrawByWeight(const std::vector<double>& weights)
{
    std::vector<double> ends(weights.size());
    std::partial_sum(weights.begin(), weights.end(), ends.begin());
    // Weights 1, 0, 3 give ends 1, 1, 4; a draw of exactly 1 gives index 2, never the zero weight.
    return std::ranges::upper_bound(ends, RandomFraction() * ends.back()) - ends.begin();
}

} // namespace backend
