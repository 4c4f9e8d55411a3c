/*
 * Checks which target a bot picks and how the bots' skill is steered. BotAim puts objects into the
 * range and asks ChooseTarget directly, while BotSkill opens a match and works through the BotGPT
 * director, which changes AI_Speed and AI_Accuracy on the seats' PlayerAI. A higher speed makes a
 * better bot, but AI_Accuracy is an aiming error, so there a lower value is better. The last test
 * plays whole rounds and compares the scores.
 */
#include "engine/device/Application.h"
#include "game/match/RangeTest.h"
#include "game/playfield/bots/PlayerAI.h"

namespace game {
namespace {

using BotAim = RangeTest;
using BotSkill = MatchTest;

TEST_F(BotAim, BoxesComeBeforeNearerTargetsAndTheBartenderNever)
{
    constexpr float kRadius = 20;
    PlayerAI& bot = *Seat(2).mPlayerAI;
    bot.AI_Salt = 9;
    Place({0, 1, 8}, "extends: targets/outlaw");
    EXPECT_FALSE(bot.ChooseTarget(kRadius)) << "not even with nothing else to shoot at";

    const Ref<TargetMain> target = PutUp({3, 3, 11}, "");
    // Asked many times over, so that a choice that only sometimes goes wrong is caught as well.
    for (int draw = 0; draw < 50; ++draw)
        ASSERT_EQ(bot.ChooseTarget(kRadius)->Parent(), &target->Object());

    Place({-4, 4, 16}, "extends: targets/powerup_box");
    for (int draw = 0; draw < 50; ++draw)
        ASSERT_EQ(bot.ChooseTarget(kRadius)->Parent()->Name(), "Powerup");
}

TEST_F(BotAim, APrizeIsWorthAShotUntilItHasSunk)
{
    const Ref<SceneObject> prize = Place(kMiddle, "extends: props/prize\nActiveProps: {HitPoints: 1, MagnetChance: 0}");
    EXPECT_EQ(Seat(2).mPlayerAI->ChooseTarget(20), prize);
    ShootAt(kMiddle + kUp * 0.8f);
    // The sunk prize is still an active object, so ChooseTarget has to turn it down for another
    // reason than that flag.
    ASSERT_TRUE(prize->IsActive());
    EXPECT_FALSE(Seat(2).mPlayerAI->ChooseTarget(20));
}

TEST_F(BotSkill, AReportThatCannotBeWrittenIsLogged)
{
    Open();
    // A folder that already has the report's name keeps a file from being opened there for
    // writing.
    std::filesystem::create_directories(Application::Get().DataFolder() / "BotAIRpt.txt");
    BotGPT::Instance->SaveLvlRunData("0-100");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BotSkill, TheDirectorReinsInALeaderAndSpursOnTheLast)
{
    Play();
    Step();
    BotGPT& director = *BotGPT::Instance;
    director.InitAdaptiveAI({&Seat(1), &Seat(2), &Seat(3), &Seat(4)});
    // The person has the first seat.
    const struct {
        std::array<int, kSeatCount> scores;
        float speedBefore;
        // Speeds expected for seats 2 to 4. A bot in the lead drops to 0.8 of its speed and the
        // last one rises to 1.25 of it: 2 becomes 1.6 and 2.5. The bounds cut this off, so 4 rises
        // to 4.5 instead of 5, and 0.5 does not fall to 0.4. A lead of 4 points changes nothing, a
        // leading person slows no bot, and of two bots tied for last only seat 4 speeds up.
        std::array<float, kSeatCount - 1> speeds;
    } cases[] = {
        {{0, 0, 0, 0}, 2, {2, 2, 2}},
        {{24, 28, 24, 24}, 2, {2, 2, 2}},
        {{300, 100, 0, 0}, 2, {2, 2, 2.5f}},
        {{100, 400, 0, 100}, 2, {1.6f, 2.5f, 2}},
        {{100, 400, 0, 100}, 4, {3.2f, 4.5f, 4}},
        {{100, 400, 0, 100}, 0.5f, {0.5f, 0.625f, 0.5f}},
    };
    for (const auto& c : cases) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            Seat(seat).SetScore(c.scores[seat - 1]);
            // Set afresh for each case, because AdaptiveAI changes the speeds in place.
            Seat(seat).mPlayerAI->AI_Speed = c.speedBefore;
        }
        director.AdaptiveAI();
        for (int seat = 2; seat <= kSeatCount; ++seat)
            EXPECT_FLOAT_EQ(Seat(seat).mPlayerAI->AI_Speed, c.speeds[seat - 2]) << ::testing::PrintToString(c.scores);
    }
}

TEST_F(BotSkill, WeakeningNeverSharpensABotAndStrengtheningNeverBluntsIt)
{
    Play();
    Step();
    BotGPT& director = *BotGPT::Instance;
    director.InitAdaptiveAI({&Seat(1), &Seat(2), &Seat(3), &Seat(4)});
    PlayerAI& bot = *Seat(2).mPlayerAI;
    // Speeds are bounded by 0.5 and 4.5 decisions a second, aiming errors by 1 and 2.
    const struct {
        bool weaker;
        float speed, error;
        // Weakening takes speed times 0.8 and error times 1.25, so 2 and 1.2 become 1.6 and 1.5,
        // and an error of 1.8 stops at 2 instead of 2.25. Strengthening takes 1.25 and 0.85, so
        // 1.2 becomes 1.02. A value already past its bound, such as a speed of 5, stays as it is
        // and is not pulled back.
        float speedAfter, errorAfter;
    } cases[] = {
        {true, 2, 1.2f, 1.6f, 1.5f},   {true, 2, 1.8f, 1.6f, 2},  {true, 0.4f, 2.5f, 0.4f, 2.5f},
        {false, 2, 1.2f, 2.5f, 1.02f}, {false, 4, 1.1f, 4.5f, 1}, {false, 5, 0.8f, 5, 0.8f},
    };
    for (const auto& c : cases) {
        bot.AI_Speed = c.speed;
        bot.AI_Accuracy = c.error;
        // Index 1 is Seat(2), since the list given to InitAdaptiveAI counts from 0.
        if (c.weaker)
            director.DecAISettingsForBot(1, "");
        else
            director.IncAISettingsForBot(1, "");
        EXPECT_FLOAT_EQ(bot.AI_Speed, c.speedAfter) << c.weaker << " " << c.speed;
        EXPECT_FLOAT_EQ(bot.AI_Accuracy, c.errorAfter) << c.weaker << " " << c.error;
    }
}

TEST_F(BotSkill, StrongerPresetsOutscoreWeakerOnes)
{
    constexpr int kPresets = 5;
    Open("[1]");
    BotGPT& director = *BotGPT::Instance;
    director.AI_vs_AI = director.GenerateReport = true;
    // Adaptive steering would change the speeds that the presets set below.
    director.IsAdaptive = director.BlockAIActions = false;
    director.RptIterations = kPresets + 1;

    // Each round has a seed of its own, and over the five every preset plays from every seat.
    std::array<int, kPresets> totals{};
    for (int round = 0; round < kPresets; ++round) {
        AwaitPlay();
        Step();
        // Seeded once play has begun, so that random draws made while the round was set up do not
        // shift its course.
        Random::Shared() = Random(round + 1);
        // Round 0 gives seats 1 to 4 the presets 1, 2, 3, 4 and round 1 gives them 2, 3, 4, 0.
        // Preset p sits out round p, so each plays four rounds.
        const auto presetOf = [round](int seat) { return (seat + round) % kPresets; };
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const AISettings& preset = BF_AssetServer::Instance()->BotDatabase->GetAIPresetByIndex(presetOf(seat));
            PlayerAI& bot = *Seat(seat).mPlayerAI;
            bot.AI_Speed = preset.RateOfFire;
            bot.AI_Accuracy = preset.Accuracy;
            bot.AI_Salt = preset.Salt;
        }
        // The scores are read with one second left, before EndRound closes the round.
        ASSERT_TRUE(RunUntil([] { return Match().timeLeftCounter.Get() == 1; }, 60));
        for (int seat = 1; seat <= kSeatCount; ++seat)
            totals[presetOf(seat)] += Seat(seat).mScore;
        EndRound();
    }
    // Neighbouring presets lie within the luck of four rounds.
    for (int weaker = 0; weaker + 2 < kPresets; ++weaker)
        EXPECT_LT(totals[weaker], totals[weaker + 2]) << ::testing::PrintToString(totals);
}

} // namespace
} // namespace game
