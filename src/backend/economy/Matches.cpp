#include "backend/economy/Matches.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/MatchStarts.h"
#include "backend/economy/Statistics.h"
#include "backend/economy/Wallet.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int32_t kHighestScore = 65'535;
constexpr std::int64_t kHighestCounter = 100'000;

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
    for (const auto counter : kReportCounters)
        Demand(report.*counter >= 0 && report.*counter <= kHighestCounter, "The match's counters are out of range.");
}

/// A report names no match. It is a repeat when its lobby's latest start was paid already or, for a lobby that never
/// started here, when the last payment is younger than a match is long.
std::optional<Payment> EarlierPayment(Call& call, std::optional<std::int64_t> start)
{
    if (start)
        return call.db.One<Payment>("SELECT * FROM results WHERE lifeId = ? AND startId = ?", call.player.lifeId,
                                    *start);
    return call.db.One<Payment>("SELECT * FROM results WHERE lifeId = ? AND at > ? ORDER BY id DESC LIMIT 1",
                                call.player.lifeId, call.db.Now() - call.economy.rules.matchSeconds);
}

Payment Pay(Call& call, const ReportRequest& report, std::optional<std::int64_t> start)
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
    const std::optional<std::int64_t> start = LatestMatchStart(call.db, report.lobbyId);
    const std::optional<Payment> earlier = EarlierPayment(call, start);
    const Payment payment = earlier ? *earlier : Pay(call, report, start);
    return {payment.sc, payment.stars, payment.limitReached, ProfileOf(call, Deliver::RequestsAndNews)};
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
