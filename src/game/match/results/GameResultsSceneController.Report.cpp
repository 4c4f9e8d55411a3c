/*
 * Sends the local player's result after the final round and, once the server has answered, plays
 * the closing show. A failure offers a retry, which runs `PlayReport` again, or the way out to the
 * main menu; success stores the answer, drops outdated cached standings and starts
 * `EndGameSequence`. That sequence is one tween chain, accolades first and winnings after, and it
 * reads `mScores` and `mResultsItems` by the same row index. `mPlayReportFinished` tells the
 * countdown that the awards may open.
 */
#include "game/match/results/GameResultsSceneController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/results/GameResultsScoreItem.h"
#include "game/match/results/ResultsRules.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/LobbyManager.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

struct Bounce {
    float scale;
    float growSeconds;
    float settleSeconds;
};
constexpr Bounce kWinnerBounce{2, 0.2f, 0.4f};
constexpr Bounce kBounce{1.5f, 0.2f, 0.2f};
constexpr float kWinningsPauseSeconds = 0.4f;
constexpr float kCountSeconds = 0.6f;

void AppendBounce(TweenChain& chain, SceneObject& object, const Bounce& bounce)
{
    chain.Append(TweenScale(object, bounce.scale, bounce.growSeconds));
    chain.Append(TweenScale(object, 1, bounce.settleSeconds));
}

Tween CountUp(Text& label, int amount, const SoundInCode& sound)
{
    // The value is cut to a whole number, so 0.9 is still shown as 0 and stays silent; an amount
    // of 0 makes no sound at all.
    return TweenValue(label, 0, amount, kCountSeconds, [&label, sound](float shown) {
        label.SetText(ToText(int(shown), "n0"));
        if (int(shown) > 0)
            SoundManager::PlaySoundAndForget(sound);
    });
}

/// What a finished match makes out of date.
void ForgetStandings()
{
    using enum ServerCacheDataType;
    ServerDataCacheManager::RemoveCacheEntry(SEASON_PASS_SUMMARY,
                                             PrefManager::GetInt(PrefManager::pref_lastViewedSeasonNumber, -1));
    for (const ServerCacheDataType type : {PROFILE_SUMMARY, RIVAL_LEADERBOARD, GLOBAL_LEADERBOARD})
        ServerDataCacheManager::RemoveCacheEntry(type);
}

} // namespace

void GameResultsSceneController::PlayReport()
{
    const std::uint8_t seat = LocalSeat();
    const auto mine = std::ranges::find(mScores, seat, &ScoreItem::mPlayerNumber);
    if (mine == mScores.end())
        return;

    ReportRequest report;
    report.score = mine->mScore;
    report.accuracy = mPlayerAccuracy;
    report.playWithFriends = ZRNetworkSceneManager::sIsPlayingWithFriends;
    report.placement = ScoreItem::GetMyPlacement(mScores, seat);
    if (const Ref<LobbyManager> lobbies = LobbyManager::Instance())
        report.lobbyId = lobbies->mLastLobbyId;
    // The loop index serves both as table position and as `Stat` value, so `kReportCounters` must
    // keep the enum's order from 0 on.
    for (std::size_t stat = 0; stat < std::size(kReportCounters); ++stat)
        report.*kReportCounters[stat] = StatsController::GetStat(BFM_Enums::Stat(stat));

    RestLibrary{}.PlayReport({this, &GameResultsSceneController::PlayReportSuccess},
                             {this, &GameResultsSceneController::PlayReportError}, report);
}

void GameResultsSceneController::PlayReportSuccess(const ReportResponse& aResp)
{
    mReportResponse = aResp;
    GameManager::Instance()->HandlePlayerResponse(aResp.playerResponse);
    ForgetStandings();
    mPlayReportFinished = true;
    EndGameSequence();
}

void GameResultsSceneController::PlayReportError(const RestResponseError& aRestError)
{
    const bool outage = aRestError.IsComError();
    ModalManager::showRetryCancel(StringUtils::UIString(outage ? "CommError" : "Error"),
                                  aRestError.MessageOr(outage ? "CommErrorRetry" : "Error"), nullptr,
                                  {this, &GameResultsSceneController::PlayReport},
                                  [] { ZRNetworkSceneManager::DisconnectToMainMenu(); });
}

void GameResultsSceneController::EndGameSequence()
{
    // Tweens still running on this object are finished first, so they cannot work against the new
    // chain.
    CompleteTweens(Object());
    TweenChain reveal(Object());
    const std::vector<std::size_t> order = AccoladeOrder(mScores);
    // The first row is revealed at once and needs no callback; the rest wait for their turn in the
    // chain. There is a first row, as the report was sent after finding a score in `mScores`.
    RevealAccolade(order.front());
    SoundManager::PlaySoundAndForget(sounds::score_winner);
    for (const std::size_t row : order) {
        const bool first = row == order.front();
        if (!first)
            reveal.AppendCallback(this, [this, row] { RevealAccolade(row); });
        AppendBounce(reveal, mResultsItems[row]->mAccoladeBox->Object(), first ? kWinnerBounce : kBounce);
    }

    reveal.AppendCallback(this, [this] {
        mAwardsSection->SetActive(true);
        SoundManager::PlaySoundAndForget(sounds::score_accolade_rewards);
    });
    // With four rows the bounces take 0.6 + 3 * 0.4 = 1.8 seconds; this pause, the section's
    // bounce and the two counts bring the chain to 3.8.
    reveal.AppendInterval(kWinningsPauseSeconds);
    AppendBounce(reveal, *mAwardsSection, kBounce);
    reveal.Append(CountUp(*coinText, mReportResponse.scAwarded, sounds::score_rewards_coins));
    reveal.Append(CountUp(*starText, mReportResponse.xpGained, sounds::score_rewards_stars));
    reveal.AppendCallback(this, &GameResultsSceneController::ShowDailyLimit);
    // Set at once, not as a step of the chain, while the popup waits until both counts are over.
    mXPLimitReached->SetActive(mReportResponse.dailyXpLimitReached);
}

void GameResultsSceneController::RevealAccolade(std::size_t row)
{
    GameResultsScoreItem& item = *mResultsItems[row];
    item.AssignAccolade(mScores[row].mPlayerNumber, mScores[row].mAccoladeID);
    SoundManager::PlaySoundAndForget(sounds::score_accolade);
}

void GameResultsSceneController::ShowDailyLimit()
{
    // The stored flag outlasts the match: the notice stays away until a match below the limit
    // clears it in `GameAwardsSceneController::Show`.
    if (!mReportResponse.dailyXpLimitReached || PrefManager::GetBool(PrefManager::pref_seenDailyLimit))
        return;
    ModalManager::ShowInfoPopup(StringUtils::UIString("Info"), StringUtils::UIString("DailyLimit"));
    PrefManager::SetBool(PrefManager::pref_seenDailyLimit, true);
}

} // namespace game
