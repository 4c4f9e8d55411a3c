#pragma once

#include "protocol/records/Report.h"

namespace backend {

class Transaction;

/// A player's lifetime figures are kept under these names and under those of the match report's counters.
inline const std::string kMatchesPlayed = "matchesPlayed";
inline const std::string kMatchesWon = "matchesWon";
inline const std::string kTotalScore = "totalScore";
inline const std::string kHighScore = "highScore";

bool IsStatistic(const std::string& key);

std::int64_t StatisticOf(Transaction& db, std::int64_t lifeId, const std::string& key);

void AddToStatistics(Transaction& db, std::int64_t lifeId, const protocol::ReportRequest& report);

} // namespace backend
