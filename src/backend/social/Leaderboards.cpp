/*
 * Serves two weekly leaderboards from one shared query. Both endpoints go through Board, which
 * derives the week from the transaction's clock and puts the caller's selection behind the common
 * standings. The global board then keeps the first rows, and the rival board a window around the
 * player.
 */
#include "backend/social/Leaderboards.h"

#include "backend/storage/Calendar.h"
#include "protocol/records/Leaderboards.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int64_t kGlobalRows = 100;
constexpr std::int64_t kRivalsOnEachSide = 10;

/// This week's winners from ?1 to ?2. Ties share a rank, and among them whoever got there first stands first.
const std::string kStandings =
    "WITH standings AS (SELECT lifeId, nickname, title, banner, count(*) AS totalWins, "
    "rank() OVER (ORDER BY count(*) DESC) AS rank, row_number() OVER (ORDER BY count(*) DESC, max(id)) - 1 AS place "
    "FROM results JOIN players USING (lifeId) WHERE placement = 1 AND at >= ?1 AND at < ?2 AND NOT banned "
    "GROUP BY lifeId) ";

template <class... Arguments>
LeaderboardResponse Board(Call& call, const std::string& selection, const Arguments&... arguments)
{
    // Day 10, a Sunday, gives 10 - 13 % 7 = 4, its Monday. The start takes ?1 and the end ?2, so a
    // selection numbers its own arguments from ?3.
    const std::int64_t start = MondayOf(DayOf(call.db.Now())) * kSecondsPerDay;
    const std::int64_t end = start + kDaysPerWeek * kSecondsPerDay;
    return {call.player.lifeId, UnixTime::FromSeconds(start), UnixTime::FromSeconds(end),
            call.db.All<LeaderboardRow>(kStandings + selection, start, end, arguments...)};
}

LeaderboardResponse GlobalBoard(Call& call)
{
    return Board(call, "SELECT * FROM standings ORDER BY place LIMIT ?3", kGlobalRows);
}

/// A player without a win stands just below the last winner.
LeaderboardResponse RivalBoard(Call& call)
{
    // Places count from 0. With 40 winners they end at 39, so a player without a win counts as 40
    // and sees places 30 to 39.
    return Board(call,
                 "SELECT * FROM standings WHERE abs(place - coalesce((SELECT place FROM standings WHERE lifeId = ?3), "
                 "(SELECT count(*) FROM standings))) <= ?4 ORDER BY place",
                 call.player.lifeId, kRivalsOnEachSide);
}

} // namespace

void AddLeaderboardEndpoints(Api& api)
{
    api.Get("secure/leaderboard/global", GlobalBoard);
    api.Get("secure/leaderboard/rival", RivalBoard);
}

} // namespace backend
