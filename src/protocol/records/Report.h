/*
 * Describes one player's result in a match and the answer with what it earned. The counters can be
 * reached in two ways: by name, through the description, and by number, through kReportCounters,
 * which lets code loop over them. Both lists are kept by hand and have to follow the struct.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/Player.h"

#include <cstdint>
#include <string>

namespace protocol {

/// One player's own account of a match. The counters are BFM_Enums::Stat 0 to 18, in that order.
struct ReportRequest {
    // The members down to lobbyId are not counters. The table could not hold them either, as its
    // pointers accept 64-bit integer members only.
    std::int32_t score = 0;
    float accuracy = 0.0f;
    bool playWithFriends = false;
    std::int32_t placement = 0;
    std::string lobbyId;
    // Index 0 of the table. A new counter needs its place in the description and, at the position
    // of its Stat value, in kReportCounters; report.*kReportCounters[3], for instance, is
    // propsDestroyed.
    std::int64_t bullseyesHit = 0;
    std::int64_t powerupsObtained = 0;
    std::int64_t enemiesDestroyed = 0;
    std::int64_t propsDestroyed = 0;
    std::int64_t magnetsObtained = 0;
    std::int64_t emojisUsed = 0;
    std::int64_t emotesUsed = 0;
    // The multipliers follow Stat order, not size: X10 is 7, X25 is 8 and X5 is 9. Sorting the
    // table by size would credit the wrong statistics.
    std::int64_t X10Multiplier = 0;
    std::int64_t X25Multiplier = 0;
    std::int64_t X5Multiplier = 0;
    std::int64_t whaleysHit = 0;
    std::int64_t grampsHit = 0;
    std::int64_t ducksDestroyed = 0;
    std::int64_t ionCannonsUsed = 0;
    std::int64_t zombiesDestroyed = 0;
    std::int64_t goldEggsDestroyed = 0;
    std::int64_t bartendersHit = 0;
    std::int64_t playersEjected = 0;
    std::int64_t stickySquadsHit = 0;
};
BOOST_DESCRIBE_STRUCT(ReportRequest, (),
                      (score, accuracy, playWithFriends, placement, lobbyId, bullseyesHit, powerupsObtained,
                       enemiesDestroyed, propsDestroyed, magnetsObtained, emojisUsed, emotesUsed, X10Multiplier,
                       X25Multiplier, X5Multiplier, whaleysHit, grampsHit, ducksDestroyed, ionCannonsUsed,
                       zombiesDestroyed, goldEggsDestroyed, bartendersHit, playersEjected, stickySquadsHit))

/// The report's counters, indexed by their BFM_Enums::Stat value.
inline constexpr std::int64_t ReportRequest::*kReportCounters[] = {
    &ReportRequest::bullseyesHit,      &ReportRequest::powerupsObtained, &ReportRequest::enemiesDestroyed,
    &ReportRequest::propsDestroyed,    &ReportRequest::magnetsObtained,  &ReportRequest::emojisUsed,
    &ReportRequest::emotesUsed,        &ReportRequest::X10Multiplier,    &ReportRequest::X25Multiplier,
    &ReportRequest::X5Multiplier,      &ReportRequest::whaleysHit,       &ReportRequest::grampsHit,
    &ReportRequest::ducksDestroyed,    &ReportRequest::ionCannonsUsed,   &ReportRequest::zombiesDestroyed,
    &ReportRequest::goldEggsDestroyed, &ReportRequest::bartendersHit,    &ReportRequest::playersEjected,
    &ReportRequest::stickySquadsHit,
};

struct ReportResponse {
    std::int32_t scAwarded = 0;
    /// Stars won.
    std::int32_t xpGained = 0;
    bool dailyXpLimitReached = false;
    PlayerResponse playerResponse;
};
BOOST_DESCRIBE_STRUCT(ReportResponse, (), (scAwarded, xpGained, dailyXpLimitReached, playerResponse))

} // namespace protocol
