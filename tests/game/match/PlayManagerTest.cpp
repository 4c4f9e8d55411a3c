/*
 * Plays whole stand-alone matches and checks the rules that `PlayManager` keeps: seats and clock,
 * scoring, attacks, waves, powerups, the passage between rounds, and what is saved or reported.
 * Most tests call `Play` and then act on the running match. Those that need other levels or
 * switches call `Open` first, which stops once the scene exists, and wait for play themselves.
 * Results are read from the seats, from the score shown on a seat's ticket, from statistics and
 * from saved preferences.
 */
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/app/PrefManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/MatchTest.h"
#include "game/match/accolades/AccoladeDatabaseSO.h"
#include "game/match/arena/GameAreaController.h"
#include "game/match/powerups/PowerupSpawner.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/weapons/RayGun.h"

#include <fstream>
#include <set>

namespace game {
namespace {

using Powerup = BFM_Enums::Powerup;
using Stat = BFM_Enums::Stat;
using WeaponType = BFM_Enums::WeaponType;

class WholeMatch : public MatchTest {
protected:
    // Reads the text on the seat's ticket and not `mScore`, so a score that changes without
    // reaching the display is noticed.
    std::string Label(int seat)
    {
        return world.Find(fmt::format("Seat{}/Ticket/Score", seat))->GetComponent<Text>()->GetText();
    }
    static WeaponType GunOf(int seat) { return Seat(seat).mGun->CurrentWeapon()->WeaponType; }
    static std::string SavedState() { return PrefManager::GetString(PrefManager::pref_lastGameState, true); }

    // Returns the live group at the sequence's current index, so a test can trim its targets or
    // change its limits in place. An index out of range throws.
    static PlayManager::Group_Class& FirstWave()
    {
        PlayManager::Sequence_Class& sequence = Match().Progressions.at(0).Sequence.at(0);
        return sequence.Groups.at(sequence.GrpDx);
    }
};

TEST_F(WholeMatch, FourSeatsStandInFourBoxesAndPlayFortyFourSeconds)
{
    Play();
    std::set<int> boxes;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        boxes.insert(Match().GetPlayerPos(seat));
        // The two lookups must be each other's inverse. With the set below, this shows that each
        // box has exactly one seat.
        EXPECT_EQ(Match().GetPlayerAtPos(Match().GetPlayerPos(seat)), seat);
        EXPECT_NEAR(Seat(seat).Object().Position().y, 0, 2) << "back from below the stage";
    }
    EXPECT_EQ(boxes, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(Match().timeLeftCounter.Get(), 44);

    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return !Match().IsGameInProgress(); }, 60));
    EXPECT_NEAR(Time::Now() - start, 44, 0.2);
}

// The streak is the multiplier, but never less than one: 10 points add 10 at streaks 0 and 1, 20
// at 2 and 50 at 5, which makes 10, 20, 40 and 90. Losing 500 from 90 stops at 0.
TEST_F(WholeMatch, AStreakMultipliesAHitAndAScoreStopsAtZero)
{
    Play();
    const struct {
        int points, streak, total;
    } hits[] = {{10, 0, 10}, {10, 1, 20}, {10, 2, 40}, {10, 5, 90}, {-500, 0, 0}, {70000, 0, 70000}};
    for (const auto& hit : hits) {
        Match().HitTarget(hit.points, 1, Vec3(0, 2, 10), hit.streak);
        EXPECT_EQ(Label(1), std::to_string(hit.total));
    }
    EXPECT_EQ(Label(2), "0");

    // A seat can hold 70000, but a `ScoreItem` stops at 65535 and logs one error. Taking the error
    // here also accounts for it.
    EXPECT_EQ(ScoreItem(1, Seat(1).mScore).mScore, 65535);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(WholeMatch, AnAttackChargesEverySeatOnce)
{
    Play();
    for (int seat = 1; seat <= kSeatCount; ++seat)
        Seat(seat).SetScore(2000);
    // Four kinds at 100 points each bring every seat from 2000 to 1600, so no kind is skipped or
    // charged twice.
    for (const TrgAtkType kind : {TrgAtkType::Generic, TrgAtkType::Slime, TrgAtkType::Web, TrgAtkType::Gramps})
        Match().HitPlayer(-100, kind);
    EXPECT_TRUE(world.Find("PR_CamEffect_TakeDamage_RedGlowOverlay"));
    for (int seat = 1; seat <= kSeatCount; ++seat)
        EXPECT_EQ(Seat(seat).mScore, 1600);
    RunFor(1);
    EXPECT_FALSE(world.Find("PR_CamEffect_TakeDamage_RedGlowOverlay"));
}

TEST_F(WholeMatch, TheNextWaveWaitsForItsShareOfLosses)
{
    Play();
    EXPECT_TRUE(FirstWave().TrgObjs.empty());
    ASSERT_TRUE(RunUntil([] { return Match().DynamicTargets.ActiveSeq == 1; }));
    std::vector<Ref<TargetMain>>& targets = FirstWave().TrgObjs;
    ASSERT_GE(targets.size(), 2u);
    // This is the group's own list, so cutting it to two makes the share easy to follow: one lost
    // target is exactly the 50 percent set below. With none lost, a second passes and the wave
    // stays at 1.
    targets.resize(2);
    FirstWave().endOnLoss = 50;

    RunFor(1);
    EXPECT_EQ(Match().DynamicTargets.ActiveSeq, 1);
    targets.front()->EndTarget();
    EXPECT_TRUE(RunUntil([] { return Match().DynamicTargets.ActiveSeq == 2; }, 3));
}

TEST_F(WholeMatch, ASpawnHasABoxForEachSeatAndASeatGetsOne)
{
    Play();
    const Ref<PowerupSpawner> spawner = Match().mCurrentGameArea->GetPowerupSpawner();
    spawner->Spawn();
    std::set<SceneObject*> points;
    const std::vector<Ref<TargetMain>> boxes = spawner->Object().GetComponentsInChildren<TargetMain>();
    for (const Ref<TargetMain>& box : boxes)
        points.insert(box->Object().Parent());
    ASSERT_EQ(points.size(), 4u);

    // Seat 2 breaks all four boxes but is credited with one powerup. The next `Spawn` clears that
    // mark, so the seat may win again.
    for (const Ref<TargetMain>& box : boxes)
        Match().TargetBreakWithEffect(box, BFM_Enums::TargetBreakEffect::RandomPowerup, 2);
    EXPECT_EQ(StatsController::GetStat(Stat::PowerupsObtained, 2), 1);
    EXPECT_TRUE(Match().PowerupAlreadyAwardedToThisPlayer(2));
    EXPECT_FALSE(Match().PowerupAlreadyAwardedToThisPlayer(1));

    spawner->Spawn();
    EXPECT_FALSE(Match().PowerupAlreadyAwardedToThisPlayer(2));
}

TEST_F(WholeMatch, AWeaponArrivesWithItsPickup)
{
    Play();
    const struct {
        Powerup powerup;
        const char* pickup;
        WeaponType weapon;
    } cases[] = {
        {Powerup::WeaponBigShot, "PR_Pkup_SuperShot_Rocket", WeaponType::BigShot},
        {Powerup::WeaponIceRay, "PR_Pkup_IceShot", WeaponType::IceRay},
        {Powerup::WeaponUzi, "PR_Pkup_MachineGun", WeaponType::Uzi},
        {Powerup::WeaponPierceShot, "PR_Pkup_PierceShot", WeaponType::PierceShot},
        {Powerup::FlameThrower, "PR_Pkup_Flamer", WeaponType::FlameThrower},
    };
    // The gun changes between 1.4 and 1.7 s after the award, as the pickup disappears. Seat 1
    // keeps each weapon into the next case, so neighbouring cases must name different weapons for
    // the first check to mean anything.
    for (const auto& c : cases) {
        Match().AwardPowerup(c.powerup, 1, Vec3(0, 3, 10));
        EXPECT_TRUE(world.Find(c.pickup));
        RunFor(1.4);
        EXPECT_NE(GunOf(1), c.weapon);
        RunFor(0.3);
        EXPECT_EQ(GunOf(1), c.weapon);
        EXPECT_FALSE(world.Find(c.pickup));
    }
}

// Seat 2 holds the powerup and also the highest score, 900. It must not pick itself, so the choice
// falls on seat 4 with 500.
TEST_F(WholeMatch, ABotEjectsItsBestRivalFromWhicheverBox)
{
    Play();
    for (const auto& [seat, score] : {std::pair{1, 100}, {2, 900}, {3, 200}, {4, 500}})
        Seat(seat).SetScore(score);
    Match().AwardPowerup(Powerup::EjectPlayer, 2, Vec3(0));
    Step();
    for (int seat = 1; seat <= kSeatCount; ++seat)
        EXPECT_EQ(Seat(seat).mIsEjected, seat == 4);
}

TEST_F(WholeMatch, TheSecondRoundStartsFromTheScoresAfterTheStealsWithTheDefaultGun)
{
    Play();
    for (int seat = 1; seat <= kSeatCount; ++seat)
        Seat(seat).SetScore(1000 * seat);
    Match().AwardPowerup(Powerup::Magnet, 1, Vec3(0));
    Seat(1).EquipGun(WeaponType::Uzi);
    EndRound();
    AwaitPlay();

    EXPECT_EQ(Match().GameAreaDx, 1);
    EXPECT_GT(Seat(1).mScore, 1000);
    // Steals only move points: 1000, 2000, 3000 and 4000 still add up to 10000 after them.
    EXPECT_EQ(Seat(1).mScore + Seat(2).mScore + Seat(3).mScore + Seat(4).mScore, 10000);
    EXPECT_EQ(Label(1), std::to_string(Seat(1).mScore));
    EXPECT_EQ(Seat(1).mMagnets, 0);
    EXPECT_EQ(GunOf(1), WeaponType::Default);
    // Inactive objects are searched too, so the first round's arena must be gone and not merely
    // hidden.
    EXPECT_EQ(world.FindComponents<GameAreaController>(Search::IncludeInactive).size(), 1u);
}

TEST_F(WholeMatch, AnInterruptionIsSavedUntilTheLastRoundEnds)
{
    // With a single level, the first round is also the last, so ending it ends the match.
    Open("[1]");
    AwaitPlay();
    Application::Get().OnPause.Raise(true);
    EXPECT_EQ(SavedState(), R"({"aLevelId":1,"aRoundNumber":0,"aTimeLeft":44})");

    Seat(2).SetScore(10);
    EndRound();
    RunFor(4);
    // A pause after the end must not write the state again, or a finished match would be there to
    // resume.
    Application::Get().OnPause.Raise(true);
    EXPECT_EQ(SavedState(), "");
    EXPECT_EQ(StatsController::GetStat(Stat::EndingScoreIsZero, 1), 1);
    EXPECT_EQ(StatsController::GetStat(Stat::EndingScoreIsZero, 2), 0);
    EXPECT_EQ(StatsController::GetStat(Stat::NoBunnyHits, 1), 0) << "there were no bunnies to spare";
}

TEST_F(WholeMatch, TheDebugSwitchHoldsTheClock)
{
    Play();
    Match().DebugEnableTimer(false);
    RunFor(3);
    EXPECT_FALSE(Match().DebugGetTimerEnabled());
    EXPECT_EQ(Match().timeLeftCounter.Get(), 44);
    Match().DebugEnableTimer(true);
    Match().DebugEnableTimer(true);
    // Of the 5 seconds taken off 44, two go at once and three during the 3.5 s. If the second
    // switch-on had started another clock beside the first, more would be gone.
    RunFor(3.5);
    EXPECT_EQ(Match().timeLeftCounter.Get(), 39) << "two at once, then one a second";
}

TEST_F(WholeMatch, TheAccoladeTestGivesEverySeatAKnownAccolade)
{
    Play();
    std::vector<ScoreItem> scores{{1, 0}, {2, 5}, {3, 5}, {4, 5}};
    const AccoladeDatabaseSO& catalogue = *BF_AssetServer::Instance()->AccoladeDatabase;
    catalogue.DoAccoladeTest(scores);
    EXPECT_TRUE(catalogue.GetAccoladeById(scores[0].mAccoladeID)) << "the only seat without points";
    // `kNoAccolade` is the top of the range and is allowed here. Only seat 1 has to have a real
    // entry.
    for (const ScoreItem& score : scores)
        EXPECT_LE(score.mAccoladeID, AccoladeDatabaseSO::kNoAccolade);
}

TEST_F(WholeMatch, ReportModeRepeatsALevelAndWritesALineForEachRound)
{
    Open();
    // These switches are set before play starts, while the scene has only just been created.
    BotGPT::Instance->GenerateReport = true;
    BotGPT::Instance->RptIterations = 2;
    for (const int score : {250, 310}) {
        AwaitPlay();
        // In this mode the repeat starts from zero and does not carry over the 250 of the round
        // before.
        EXPECT_EQ(Seat(1).mScore, 0);
        Seat(1).SetScore(score);
        EndRound();
    }
    ASSERT_TRUE(RunUntil([] { return !ZRNetworkSceneManager::Instance(); }));

    std::ifstream report(Application::Get().DataFolder() / "BotAIRpt.txt");
    for (const char* entry : {"-1-250", "-1-310"}) {
        std::string line;
        std::getline(report, line);
        EXPECT_TRUE(line.starts_with(entry)) << line;
        // Three commas make four fields on each line.
        EXPECT_EQ(std::ranges::count(line, ','), 3);
    }
}

TEST_F(WholeMatch, ALevelThatCannotBePlayedEndsTheSessionWithAnError)
{
    // The broken level has to replace the graveyard before `Open` loads it. The test does not wait
    // for play, which such a level never reaches, but for the session to disappear.
    assets.Add("levels/Graveyard", "children: {NoArena: {}}");
    Open();
    ASSERT_TRUE(RunUntil([] { return Match().IsSpawned(); }));
    EXPECT_TRUE(RunUntil([] { return !ZRNetworkSceneManager::Instance(); }));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace game
