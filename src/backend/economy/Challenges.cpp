/*
 * Turns a player's statistics into progress on the economy's challenges and pays for the
 * milestones reached. ProgressIn works out the state of one rule afresh from its statistic and the
 * claimedMilestones table, so no progress is stored here, just the claims. Summary reports the
 * rules that way, while Collect pays what is due and then answers with a Summary.
 */
#include "backend/economy/Challenges.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/Statistics.h"
#include "backend/economy/Wallet.h"
#include "protocol/records/Challenges.h"

namespace backend {
namespace {

using namespace protocol;
using ProductType = BFM_Enums::ProductType;

// Relies on the rule that ChallengeRule::Validate checks, one currency or one cosmetic: the first
// cosmetic is then the whole prize, and the sum of the currencies is the one that isn't zero. A
// reward of 500 sc becomes 500 of kCoinsProductSeq.
ChallengeMilestone MilestoneGiving(const Reward& reward)
{
    if (!reward.cosmetics.empty()) {
        const CosmeticId id = reward.cosmetics.front();
        return {ProductType::COSMETIC, static_cast<std::int32_t>(id.cosmeticType), 1, id.bitPos};
    }
    const std::int32_t currency = reward.sc != 0   ? kCoinsProductSeq
                                  : reward.hc != 0 ? kGemsProductSeq
                                                   : kStarsProductSeq;
    return {ProductType::CURRENCY, currency, reward.sc + reward.hc + reward.stars};
}

Challenge ProgressIn(Call& call, const ChallengeRule& rule)
{
    const std::int64_t amount = StatisticOf(call.db, call.player.lifeId, rule.statistic);
    const auto claimed = call.db.All<std::int32_t>(
        "SELECT target FROM claimedMilestones WHERE lifeId = ? AND challengeId = ?", call.player.lifeId, rule.id);
    // The amount sent is capped to fit 32 bits, but the targets below are compared with the full
    // amount.
    Challenge challenge{
        rule.id, static_cast<std::int32_t>(std::min<std::int64_t>(amount, INT32_MAX)), {}, rule.textKey};
    for (const auto& [target, reward] : rule.milestones) {
        ChallengeMilestone& milestone = challenge.milestones.emplace_back(MilestoneGiving(reward));
        milestone.targetAmt = target;
        // Claims come first, since the target of a claimed milestone can still be met and would
        // otherwise count as Reached again.
        if (std::ranges::count(claimed, target) > 0)
            milestone.status = MilestoneStatus::Claimed;
        else if (amount >= target)
            milestone.status = MilestoneStatus::Reached;
    }
    return challenge;
}

ChallengesResponse Summary(Call& call)
{
    ChallengesResponse answer{ProfileOf(call, Deliver::Nothing)};
    for (const ChallengeRule& rule : call.economy.challenges) {
        const Challenge& challenge = answer.challenges.emplace_back(ProgressIn(call, rule));
        answer.pendingComplete +=
            std::ranges::count(challenge.milestones, MilestoneStatus::Reached, &ChallengeMilestone::status);
    }
    return answer;
}

ChallengesResponse Collect(Call& call)
{
    for (const ChallengeRule& rule : call.economy.challenges) {
        for (const ChallengeMilestone& milestone : ProgressIn(call, rule).milestones) {
            if (milestone.status != MilestoneStatus::Reached)
                continue;
            // With this row in place ProgressIn reports the milestone as Claimed, so a later call
            // doesn't pay for it again.
            call.db.Run("INSERT INTO claimedMilestones VALUES (?, ?, ?)", call.player.lifeId, rule.id,
                        milestone.targetAmt);
            Grant(call.db, call.player, rule.milestones.at(milestone.targetAmt));
        }
    }
    return Summary(call);
}

} // namespace

void AddChallengeEndpoints(Api& api)
{
    api.Get("secure/achievement/summary", Summary);
    api.Get("secure/achievement/collect", Collect);
}

} // namespace backend
