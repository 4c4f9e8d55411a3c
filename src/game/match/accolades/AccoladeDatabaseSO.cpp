/*
 * Turns the match statistics in StatsController into at most one accolade for each score. Each
 * accolade first finds its single winner, then each seat draws one at random from those it won,
 * and the result is written into the score item. SetClosingStats must run before
 * GetAccoladesFromStats, because it records the statistics that can only be judged at the end.
 */
#include "game/match/accolades/AccoladeDatabaseSO.h"

#include "game/app/StringUtils.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"

namespace game {
namespace {

using Stat = BFM_Enums::Stat;

constexpr int kTestStatLimit = 25;

struct StatForPlayer {
    std::uint8_t mPlayerNumber;
    std::int64_t mStatNumber;
};

/// `kNoSeat` on a tie at the top.
std::uint8_t WinnerOf(const Accolade& accolade, std::span<const ScoreItem> scores)
{
    std::vector<StatForPlayer> ranking;
    for (const ScoreItem& score : scores)
        ranking.push_back({score.mPlayerNumber, StatsController::GetStat(accolade.StatToCompare, score.mPlayerNumber)});
    // Ascending order puts the lowest value first, and Highest turns it round. Values 3, 7 and 7
    // give a winner when the lowest counts, but a tie, and so nobody, when the highest does.
    std::ranges::sort(ranking, {}, &StatForPlayer::mStatNumber);
    if (accolade.CompareMethod == BFM_Enums::CompareMethod::Highest)
        std::ranges::reverse(ranking);
    // A lone score has no rival and wins nothing; testing the size first also keeps the index 1 in
    // range.
    const bool undecided = ranking.size() < 2 || ranking[0].mStatNumber == ranking[1].mStatNumber;
    return undecided ? kNoSeat : ranking[0].mPlayerNumber;
}

bool WearsNothingDefault(const NetworkPlayerInfo& seat)
{
    // Id 0 marks the default item, so a single 0 is enough to fail.
    return seat.mBanner != 0 && seat.mTitle != 0 && seat.mPortal != 0 && seat.mSkin != 0 && seat.mOutfit != 0 &&
           seat.mBlaster != 0;
}

} // namespace

REGISTER_ASSET(AccoladeDatabaseSO)

const Accolade* AccoladeDatabaseSO::GetAccoladeById(int aId) const
{
    const auto found = std::ranges::find(Accolades, aId, &Accolade::ID);
    return found != Accolades.end() ? &*found : nullptr;
}

std::string AccoladeDatabaseSO::GetAccoladeHeader(int aBitPos)
{
    // The id is part of the text's key: 3 looks up AccoladeHeader3.
    return StringUtils::UIString(fmt::format("AccoladeHeader{}", aBitPos));
}

std::string AccoladeDatabaseSO::GetAccoladeSubHeader(int aBitPos)
{
    return StringUtils::UIString(fmt::format("AccoladeSubheader{}", aBitPos));
}

void AccoladeDatabaseSO::GetAccoladesFromStats(std::span<ScoreItem> aScores) const
{
    std::map<std::uint8_t, std::vector<std::uint8_t>> candidatesBySeat;
    // Tied accolades collect under kNoSeat, apart from the seats' own lists.
    for (const Accolade& accolade : Accolades)
        candidatesBySeat[WinnerOf(accolade, aScores)].push_back(accolade.ID);
    for (ScoreItem& score : aScores) {
        // Looking up a seat that won nothing creates an empty list, hence the check before the
        // draw.
        const std::vector<std::uint8_t>& candidates = candidatesBySeat[score.mPlayerNumber];
        score.mAccoladeID = candidates.empty() ? kNoAccolade : Random::Shared().Pick(candidates);
    }
}

void AccoladeDatabaseSO::SetClosingStats(std::span<const ScoreItem> scores, bool bunniesWereAbout)
{
    for (const ScoreItem& score : scores) {
        const std::uint8_t seat = score.mPlayerNumber;
        // Having hit no bunny counts only if there were any to hit.
        const bool sparedBunnies = bunniesWereAbout && StatsController::GetStat(Stat::BunnyHits, seat) == 0;
        const NetworkPlayerInfo look = ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(seat);
        // These conditions are stored as 1 or 0, so two seats that both meet one tie at the top
        // and neither wins its accolade under Highest.
        StatsController::SetStat(Stat::EndingScoreIsZero, seat, score.mScore == 0);
        StatsController::SetStat(Stat::NoBunnyHits, seat, sparedBunnies);
        StatsController::SetStat(Stat::HasNoDefaultEquipment, seat, WearsNothingDefault(look));
    }
}

void AccoladeDatabaseSO::DoAccoladeTest(std::span<ScoreItem> aScores) const
{
    for (std::uint8_t seat = 1; seat <= kSeatCount; ++seat) {
        for (int stat = 0; stat < StatsController::kStatCount; ++stat)
            StatsController::SetStat(Stat(stat), seat, Random::Shared().Range(0, kTestStatLimit));
    }
    // Comes after the random fill, so that the three closing statistics are computed from the
    // scores and outfits instead of left random.
    SetClosingStats(aScores, true);
    GetAccoladesFromStats(aScores);
}

} // namespace game
