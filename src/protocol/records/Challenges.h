/*
 * Describes challenges as the server reports them, each with one running amount and a list of
 * milestones that carry their own target, reward and status.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

// Reached and Claimed are separate states, so a milestone can be met while its reward is still
// waiting.
enum class MilestoneStatus { InProgress, Reached, Claimed };
BOOST_DESCRIBE_ENUM(MilestoneStatus, InProgress, Reached, Claimed)

struct ChallengeMilestone {
    BFM_Enums::ProductType productType = BFM_Enums::ProductType::NONE;
    /// The currency (1 coins, 2 gems, 3 stars), or the cosmetic's type.
    std::int32_t productSeq = 0;
    std::int32_t productAmt = 0;
    /// The cosmetic's bit position.
    std::int32_t rewardIndex = 0;
    // Compared with the challenge's currentAmt: at 30, a target of 25 is met and one of 50 is not.
    std::int32_t targetAmt = 0;
    MilestoneStatus status = MilestoneStatus::InProgress;
};
BOOST_DESCRIBE_STRUCT(ChallengeMilestone, (), (productType, productSeq, productAmt, rewardIndex, targetAmt, status))

struct Challenge {
    std::int32_t challengeId = 0;
    std::int32_t currentAmt = 0;
    std::vector<ChallengeMilestone> milestones;
    std::string localizedKey;
};
BOOST_DESCRIBE_STRUCT(Challenge, (), (challengeId, currentAmt, milestones, localizedKey))

struct ChallengesResponse {
    PlayerResponse playerResponse;
    std::vector<Challenge> challenges;
    std::int32_t pendingComplete = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengesResponse, (), (playerResponse, challenges, pendingComplete))

} // namespace protocol
