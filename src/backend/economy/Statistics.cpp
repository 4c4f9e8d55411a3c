/*
 * Adds match reports to lifetime figures, one row for each player and statistic. SumsIn decides
 * what is added up, and both AddToStatistics and IsStatistic follow it. The high score stands
 * apart because it keeps a maximum, not a sum.
 */
#include "backend/economy/Statistics.h"

#include "backend/storage/Database.h"

namespace backend {
namespace {

std::map<std::string, std::int64_t> SumsIn(const protocol::ReportRequest& report)
{
    // A win adds 1 and any other placement adds 0, so the key is present either way.
    std::map<std::string, std::int64_t> sums = {
        {kMatchesPlayed, 1}, {kMatchesWon, report.placement == 1}, {kTotalScore, report.score}};
    engine::ForEachField<protocol::ReportRequest>(
        [&]<class Field>(const char* name, Field protocol::ReportRequest::*field) {
            // The counters are the report's only 64-bit fields.
            if constexpr (std::is_same_v<Field, std::int64_t>)
                sums[name] = report.*field;
        });
    return sums;
}

} // namespace

bool IsStatistic(const std::string& key)
{
    // The keys do not depend on the report's values, so an empty report serves to list them.
    return key == kHighScore || SumsIn({}).contains(key);
}

std::int64_t StatisticOf(Transaction& db, std::int64_t lifeId, const std::string& key)
{
    return db.One<std::int64_t>("SELECT value FROM statistics WHERE lifeId = ? AND key = ?", lifeId, key).value_or(0);
}

void AddToStatistics(Transaction& db, std::int64_t lifeId, const protocol::ReportRequest& report)
{
    for (const auto& [key, amount] : SumsIn(report))
        db.Run("INSERT INTO statistics VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = value + ?3", lifeId, key,
               amount);
    // A score of 900 leaves a stored 1200 as it is.
    db.Run("INSERT INTO statistics VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = max(value, ?3)", lifeId,
           kHighScore, report.score);
}

} // namespace backend
