/*
 * Carries the match from the end of one round to the next. GameOver stops play, sends this
 * machine's scores and waits, while the owner gathers one score per seat and sends out the full
 * list, which fills mResultScores and lets GameOver go on. It then unloads the arena and loads the
 * next one, clears the saved game or repeats a bot report round. Play resumes in GoToNextGameArea,
 * which needs the new arena to be loaded.
 */
#include "game/match/PlayManager.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/NoInputTimerManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/accolades/AccoladeDatabaseSO.h"
#include "game/match/arena/GameAreaController.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/InGameUI.h"
#include "game/match/powerups/PlayerEject.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/online/services/NetworkScorePlacement.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/bots/PlayerAI.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/seats/PlayersHit.h"

namespace game {
namespace {

constexpr float kExitSeconds = 3.5f;
constexpr float kSecondsBeforeSpinner = 3;
constexpr float kArenaRetrySeconds = 1;
/// The level that has bunnies to spare.
constexpr int kBunnyLevelId = 0;

/// Shows the busy spinner for as long as it lives, however its sequence ends.
struct BusyIndicator {
    BusyIndicator() { CentralDispatch::OnProgressNeeded.Raise(nullptr); }
    ~BusyIndicator() { CentralDispatch::OnProgressDone.Raise(); }
};

} // namespace

Sequence PlayManager::GameOver()
{
    EndPlay();
    SendScore();
    for (const Ref<Player>& player : mPlayers) {
        if (!player->mIsEjected)
            player->PlayExitAnimation();
    }
    co_await Seconds(kExitSeconds);

    // Scores that arrive within these three seconds never bring up the spinner.
    const double spinnerTime = Time::Now() + kSecondsBeforeSpinner;
    co_await Until([&] { return !mResultScores.empty() || Time::Now() >= spinnerTime; });
    if (mResultScores.empty()) {
        const BusyIndicator busy;
        co_await Until([this] { return !mResultScores.empty(); });
    }

    // Emptying the member matters as much as reading it: scores left behind would end the next
    // round's wait at once.
    const std::vector<ScoreItem> scores = std::exchange(mResultScores, {});
    const bool reporting = BotGPT::Instance->GenerateReport;
    if (!reporting) {
        // GameAreaDx still points at the round just played, counted from zero. In a match of two
        // levels, the first round passes 1 and 2.
        mInGameUI->ShowResults(scores, GameAreaDx + 1, int(mGameStartInfo.mGameLevelIDs.size()), mPlayer->GetAccuracy(),
                               {this, &PlayManager::OnResultsScreenFinishCallback});
    }
    // The null left behind tells GoToNextGameArea that no arena is ready yet.
    World::Current().UnloadScene(std::exchange(mCurrentGameArea, nullptr)->Object().GetScene());
    EnableBlocker(false);
    mPlayersHit->Object().SetActive(true);

    if (reporting) {
        RepeatBotReportRound();
    } else if (IsLastRound()) {
        ClearInProgressGameState();
    } else {
        UpdateInProgressGameState();
        ++GameAreaDx;
        // The new arena loads behind the results screen and stays hidden until GoToNextGameArea
        // switches it on.
        LoadDynamicTargets({this, [this] { mCurrentGameArea->Object().SetActive(false); }});
    }
}

void PlayManager::EndPlay()
{
    DestroyScoreLabels();
    isGameOver = true;
    // OnUpdate rests until a new counter value arrives, so the zero left over from this round
    // cannot end the next one.
    mCounterIsStale = true;
    // A wave sequence keeps references into Progressions, which the next arena load rebuilds, so
    // it has to stop before that.
    AddPrgTargetsIE.Stop();
    mPlayerEject->GetComponent<PlayerEject>()->KillEjectSystem();
    NetworkRandomPowerupManager::Instance()->RevokeEjectAwards();
    NetworkScorePlacement::StopSync();
    EnableBlocker(true);
    mPlayersHit->Object().SetActive(false);
    mInGameUI->StopInactivity();
    mInGameUI->ShowGameUI(false);
    RemoveInactivityTimer();
    NoInputTimerManager::Instance()->PauseTimer(true);
}

void PlayManager::SendScore()
{
    if (BotGPT::Instance->GenerateReport)
        WriteBotReport();
    // A machine that is not the owner reports its local player alone. The owner enters every seat
    // that GetScores finds under its control.
    if (!IsOwner()) {
        ReportScoreServerRpc(mPlayer->mScore, mPlayer->mMagnets);
        return;
    }
    for (const ScoreItem& score : GetScores())
        AddPlayerScore(score);
}

void PlayManager::OnScoreReported(ClientId sender, std::int32_t aScore, std::uint8_t aMagnets)
{
    const std::uint8_t seat = ZRNetworkSceneManager::Instance()->GetPlayerNumberFromCliendID(sender);
    // Reports are taken only while the counter reads zero here, that is, after the round has run
    // out and before ResetRoundCounter refills it.
    if (IsSeatNumber(seat) && timeLeftCounter.Get() == 0)
        AddPlayerScore({seat, aScore, aMagnets});
}

void PlayManager::AddPlayerScore(const ScoreItem& aScore)
{
    // The first score of a seat stands. If repeats were added, seats 1, 2, 2 and 3 would pass for
    // a full set of four players.
    if (std::ranges::count(mAllPlayerScoresServer, aScore.mPlayerNumber, &ScoreItem::mPlayerNumber) > 0)
        return;
    mAllPlayerScoresServer.push_back(aScore);
    if (mAllPlayerScoresServer.size() != mPlayers.size())
        return;

    // Scores come in as machines answer, so an arrival order of 3, 1, 2 is put back to 1, 2, 3
    // before anything uses the list.
    std::ranges::sort(mAllPlayerScoresServer, {}, &ScoreItem::mPlayerNumber);
    if (IsLastRound())
        GetFinalRoundAccolades();
    AllScoresCompletedClientRpc(mAllPlayerScoresServer);
}

void PlayManager::GetFinalRoundAccolades()
{
    AccoladeDatabaseSO::SetClosingStats(mAllPlayerScoresServer,
                                        std::ranges::count(mGameStartInfo.mGameLevelIDs, kBunnyLevelId) > 0);
    BF_AssetServer::Instance()->AccoladeDatabase->GetAccoladesFromStats(mAllPlayerScoresServer);
}

void PlayManager::OnAllScoresCompleted(const std::vector<ScoreItem>& aScores)
{
    // The check comes before the assignment, because a filled mResultScores is what releases
    // GameOver.
    for (const Ref<Player>& player : mPlayers) {
        if (std::ranges::count(aScores, player->mPlayerNumber, &ScoreItem::mPlayerNumber) != 1)
            throw DataError("the final scores do not have every seat once");
    }
    mResultScores = aScores;
    UpdatePlacement(ScoreItem::GetScoresInPlayerNumberOrder(aScores));
}

void PlayManager::OnResultsScreenFinishCallback(const std::vector<ScoreItem>& aScoresAfterResults)
{
    if (!IsSpawned())
        return;
    ResetRoundCounter();
    for (const ScoreItem& score : aScoresAfterResults)
        GetPlayerByNumber(score.mPlayerNumber)->SetScore(score.mScore);
    GoToNextGameArea();
}

void PlayManager::GoToNextGameArea()
{
    // The results screen can finish before the arena has loaded, so this tries again every second
    // until it is there.
    if (!mCurrentGameArea) {
        CallAfter(kArenaRetrySeconds, &PlayManager::GoToNextGameArea);
        return;
    }
    for (const Ref<Player>& player : mPlayers) {
        player->EquipGun(BFM_Enums::WeaponType::Default);
        player->mMagnets = 0;
    }
    isGameOver = false;
    mScoresSyncedThisRound = false;
    // Seats left in this list would make AddPlayerScore drop the next round's scores as repeats.
    mAllPlayerScoresServer.clear();
    mCurrentGameArea->Object().SetActive(true);
    EnableGame(false, true);
    EnableGame(true, true);
}

void PlayManager::WriteBotReport()
{
    std::vector<std::string> entries;
    for (const Ref<Player>& player : mPlayers) {
        // The score has to be written down before it is cleared. Clearing it here starts the
        // repeated round from zero, since report rounds skip the results screen that would
        // otherwise set the scores.
        entries.push_back(fmt::format("{}-{}", player->mPlayerAI->AI_Setting, player->mScore));
        player->SetScore(0);
    }
    BotGPT::Instance->SaveLvlRunData(fmt::format("{}", fmt::join(entries, ", ")));
}

void PlayManager::RepeatBotReportRound()
{
    // The round just played counts too: with 3 iterations the counter goes to 2 and 1, each
    // starting another round, then to 0, which leaves the match after three rounds.
    if (--BotGPT::Instance->RptIterations <= 0) {
        GameAreaDx = int(mGameStartInfo.mGameLevelIDs.size());
        ZRNetworkSceneManager::DisconnectToMainMenu();
        return;
    }
    LoadDynamicTargets();
    GoToNextGameArea();
}

} // namespace game
