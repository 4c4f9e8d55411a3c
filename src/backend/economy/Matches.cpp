#include "backend/economy/Matches.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/MatchStarts.h"
#include "backend/economy/Statistics.h"
#include "backend/economy/Wallet.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int32_t kHighestScore = 65'535;
const std::string kOutOfRange = "The match's counters are out of range.";

struct Payment {
    std::int32_t sc = 0;
    std::int32_t stars = 0;
    bool limitReached = false;
};
BOOST_DESCRIBE_STRUCT(Payment, (), (sc, stars, limitReached))

void DemandPlausible(const Rules& rules, const ReportRequest& report)
{
    Demand(report.placement >= 1 && report.placement <= std::ssize(rules.placementRewards),
           "There is no such placement.", "placement");
    Demand(report.score >= 0 && report.score <= kHighestScore, "There is no such score.", "score");
    // The shots that hit are a share of those fired.
    Demand(report.accuracy >= 0 && report.accuracy <= 1, kOutOfRange, "accuracy");
    engine::ForEachField<ReportRequest>([&]<class Field>(const char* name, Field ReportRequest::*counter) {
        if constexpr (std::is_same_v<Field, std::int64_t>)
            Demand(report.*counter >= 0 && report.*counter <= rules.reportLimits.at(name), kOutOfRange, name);
    });
    // A streak passes 5 and 10 hits on its way to 25.
    Demand(report.X25Multiplier <= report.X10Multiplier && report.X10Multiplier <= report.X5Multiplier, kOutOfRange,
           "X25Multiplier");
}

/// A report names only its lobby: it stands for the latest start of that lobby at which the player held a seat and
/// whose match can have ended by now, since none is shorter than the shortest. So a host that starts its lobby
/// again late in a match takes nothing from its guests.
MatchSeat DemandSeat(Call& call, const ReportRequest& report)
{
    const std::int64_t lastPossible = call.db.Now() - call.economy.rules.shortestMatchSeconds;
    const std::optional<MatchSeat> seat = SeatInLobby(call.db, report.lobbyId, call.player.lifeId, lastPossible);
    Demand(seat || SeatInLobby(call.db, report.lobbyId, call.player.lifeId), "You did not play in that match.",
           "lobbyId");
    Demand(seat.has_value(), "That match has not ended yet.", "lobbyId");
    return *seat;
}

struct PaidStart {
    std::string lobbyId;
    std::int32_t sc = 0;
    std::int32_t stars = 0;
    bool limitReached = false;
};
BOOST_DESCRIBE_STRUCT(PaidStart, (), (lobbyId, sc, stars, limitReached))

/// Nobody plays two matches at once: the starts of one player's paid matches lie at least the shortest match apart.
/// A paid start of the same lobby that near was the same match, started again by its host, and this report tells it
/// again.
std::optional<Payment> PaidNear(Call& call, const ReportRequest& report, const MatchSeat& seat)
{
    const std::optional<PaidStart> paid = call.db.One<PaidStart>(
        "SELECT lobbyId, sc, stars, limitReached FROM matchSeats JOIN results USING (startId, lifeId) "
        "JOIN matchStarts ON matchStarts.id = startId "
        "WHERE lifeId = ?1 AND matchSeats.at > ?2 - ?3 AND matchSeats.at < ?2 + ?3 ORDER BY lobbyId = ?4 DESC LIMIT 1",
        call.player.lifeId, seat.at, call.economy.rules.shortestMatchSeconds, report.lobbyId);
    if (!paid)
        return std::nullopt;
    Demand(paid->lobbyId == report.lobbyId, "You were paid for another match at that time.", "lobbyId");
    return Payment{paid->sc, paid->stars, paid->limitReached};
}

Payment Pay(Call& call, const ReportRequest& report, std::int64_t start)
{
    const Rules& rules = call.economy.rules;
    Player& player = call.player;
    Reward reward = rules.placementRewards.at(report.placement - 1);
    reward.stars = std::min(reward.stars, std::max(rules.dailyStarLimit - player.starsToday, 0));
    player.starsToday += reward.stars;
    Grant(call.db, player, reward);
    AddToStatistics(call.db, player.lifeId, report);

    const Payment payment{reward.sc, reward.stars, player.starsToday >= rules.dailyStarLimit};
    call.db.Run(
        "INSERT INTO results (lifeId, startId, at, placement, sc, stars, limitReached) VALUES (?, ?, ?, ?, ?, ?, ?)",
        player.lifeId, start, call.db.Now(), report.placement, payment.sc, payment.stars, payment.limitReached);
    return payment;
}

PlayerResponse StartPlaying(Call& call)
{
    return ProfileOf(call, Deliver::RequestsAndNews);
}

ReportResponse ReportMatch(Call& call, const ReportRequest& report)
{
    DemandPlausible(call.economy.rules, report);
    const MatchSeat seat = DemandSeat(call, report);
    // A repeat, such as a retry after a lost answer, gets the first answer's payment again.
    std::optional<Payment> payment =
        call.db.One<Payment>("SELECT sc, stars, limitReached FROM results WHERE lifeId = ? AND startId = ?",
                             call.player.lifeId, seat.startId);
    if (!payment)
        payment = PaidNear(call, report, seat);
    if (!payment)
        payment = Pay(call, report, seat.startId);
    return {payment->sc, payment->stars, payment->limitReached, ProfileOf(call, Deliver::RequestsAndNews)};
}

} // namespace

std::int32_t BracketOf(Call& call)
{
    const std::int64_t wins = StatisticOf(call.db, call.player.lifeId, kMatchesWon);
    return static_cast<std::int32_t>(
        std::ranges::count_if(call.economy.rules.bracketWins, [&](std::int32_t needed) { return wins >= needed; }));
}

std::vector<std::int32_t> FallbackBrackets(const Rules& rules, std::int32_t bracket)
{
    std::vector<std::int32_t> others;
    for (std::int32_t other = 0; other <= std::ssize(rules.bracketWins); ++other) {
        if (other != bracket)
            others.push_back(other);
    }
    std::ranges::stable_sort(others, {}, [&](std::int32_t other) { return std::abs(other - bracket); });
    return others;
}

Reward TakeShareBonus(Call& call)
{
    return call.db
        .One<Reward>("UPDATE results SET shared = 1 WHERE id = (SELECT max(id) FROM results WHERE lifeId = ?) "
                     "AND NOT shared RETURNING sc, stars",
                     call.player.lifeId)
        .value_or(Reward{});
}

void AddMatchEndpoints(Api& api)
{
    api.Get("secure/play/start", StartPlaying);
    api.Post("secure/play/report", ReportMatch);
}

} // namespace backend
