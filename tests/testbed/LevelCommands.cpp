/*
 * Plays seeded matches of bots at a chosen level and measures them for the test driver.
 * `StartBotMatch` sets the match going; the other commands call it first and then follow the
 * rounds by watching `IsPlayOn` turn true and false. `WatchRound` samples a running round and
 * returns what each box gained, while the timing commands set game time or single drawn frames
 * against the wall clock. The match is reached through global instances, so the scene with its
 * `StandAloneStart` has to be loaded, or the start throws.
 */
#include "engine/device/Display.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/match/PlayManager.h"
#include "game/match/debug/StandAloneStart.h"
#include "game/match/statistics/StatsController.h"
#include "game/playfield/aim/LayerDefinitions.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetMain.h"
#include "protocol/records/Report.h"
#include "tools/drive/Command.h"

#include <GLES3/gl3.h>

namespace game {
namespace {

constexpr int kRounds = 2;
constexpr double kPatienceSeconds = 120;
constexpr double kLookSeconds = 0.1;
constexpr Rect kScreen{{0, 0}, {1, 1}};
// Given in the target's own space, so `TransformPoint` carries it along with the target.
constexpr Vec3 kTargetMiddle{0, 1.2f, 0};

Value StartBotMatch(tools::Driver& driver, tools::Arguments& arguments)
{
    const auto level = int(arguments.Number());
    const auto skill = FromValue<AIPresetLvls>(arguments.Word());
    const auto seed = std::int64_t(arguments.Number());

    const auto starts = [] { return World::Current().FindComponents<StandAloneStart>(Search::IncludeInactive); };
    if (!driver.RunUntil([&] { return !starts().empty(); }, kPatienceSeconds))
        throw std::runtime_error("this needs --scene LevelTrial");
    // Seeded after the wait and before the starter is activated, so that the frames run so far
    // cannot shift the draws of the match.
    Random::Shared() = Random(seed);
    // Both rounds play the same level: LEVEL 7 gives the list 7, 7.
    starts().front()->mLevels.assign(kRounds, level);
    starts().front()->Object().SetActive(true);
    if (!driver.RunUntil([] { return bool(BotGPT::Instance); }, kPatienceSeconds))
        throw std::runtime_error("the match did not load");
    // These can be set only now, since the instance appears after the activation above.
    BotGPT::Instance->ForceDefault = true;
    BotGPT::Instance->DefaultPreset = skill;
    BotGPT::Instance->IsAdaptive = false;
    return {};
}

bool IsPlayOn()
{
    const Ref<PlayManager> match = PlayManager::Instance;
    // The null test comes first, as this is polled while a match may not exist yet.
    return match && match->IsEnabled() && match->IsGameInProgress() && match->mPlayer;
}

bool IsLeft(const Ref<TargetMain>& target)
{
    return target && !target->WasDestroyed();
}

/// On the screen, and not down behind a tier.
bool IsInView(const Ref<TargetMain>& target)
{
    const Vec3 middle = target->Object().TransformPoint(kTargetMiddle);
    const Vec3 eye = Camera::Main()->Object().TransformPoint({});
    // The ray ends at the target's middle, so terrain behind the target does not count as hiding
    // it.
    const Ray sight{eye, glm::normalize(middle - eye)};
    return IsLeft(target) && kScreen.Contains(Camera::Main()->WorldToViewport(middle)) &&
           !Physics::Current().Raycast(sight, glm::distance(eye, middle), LayerDefinitions::LayerMask_Terrain());
}

bool IsLastWaveCleared(const PlayManager& match)
{
    // With 5 waves `ActiveSeq` must have reached 5, so it counts from one where the list counts
    // from zero. Then no target in the last wave's current group may be left; a null reference
    // counts as gone, like a destroyed target.
    const auto& waves = match.Progressions.at(0).Sequence;
    return match.DynamicTargets.ActiveSeq == std::ssize(waves) &&
           std::ranges::none_of(waves.back().Groups.at(waves.back().GrpDx).TrgObjs, IsLeft);
}

/// By box, what each seat's match report would count so far.
Value ReportCounters(const PlayManager& match)
{
    Value counters = Value::List();
    for (int box = 1; box <= std::ssize(match.mPlayers); ++box) {
        const std::uint8_t seat = match.GetPlayerAtPos(box);
        Value counts = Value::Map();
        ForEachField<ReportRequest>([&]<class Field>(const char* name, Field ReportRequest::*field) {
            if constexpr (std::is_same_v<Field, std::int64_t>) {
                // The field's index in `kReportCounters` serves as the `Stat` number: the field at
                // index 2 reads `Stat(2)`. The list therefore has to keep the enum's order and
                // hold each 64-bit field of the request. Fields of other types are passed over.
                const auto stat = std::ranges::find(kReportCounters, field) - std::begin(kReportCounters);
                counts.Set(name, StatsController::GetStat(BFM_Enums::Stat(stat), seat));
            }
        });
        counters.Append(std::move(counts));
    }
    return counters;
}

Value WatchRound(tools::Driver& driver)
{
    if (!driver.RunUntil(IsPlayOn, kPatienceSeconds))
        throw std::runtime_error("the round did not begin");
    const PlayManager& match = *PlayManager::Instance;
    // Boxes count from 1 and the vectors below from 0, hence `box - 1` there. The seat is looked
    // up anew on each call.
    const auto seatInBox = [&](int box) { return match.GetPlayerByNumber(match.GetPlayerAtPos(box)); };
    struct Tally {
        int score = 0;
        int shots = 0;
        int hits = 0;
    };
    const auto tallyOf = [&](int box) {
        const Ref<Player> seat = seatInBox(box);
        return Tally{seat->mScore, seat->mShotsFired, seat->mShotsHit};
    };
    // The totals at the start are kept because nothing here resets the players' counters: a score
    // of 300 before and 450 after is a gain of 150.
    std::vector<Tally> before;
    std::vector<int> longestStreaks(match.mPlayers.size());
    for (int box = 1; box <= std::ssize(match.mPlayers); ++box)
        before.push_back(tallyOf(box));

    // Starts at the present, so a round that opens with nothing in view has that wait counted too.
    double lastSeen = Time::Real();
    double longestEmpty = 0;
    bool cleared = false;
    for (; IsPlayOn(); driver.RunFor(kLookSeconds)) {
        if (std::ranges::any_of(World::Current().FindComponents<TargetMain>(), IsInView))
            lastSeen = Time::Real();
        // Right after a sighting the gap is about zero. With the last sighting at 12.0 and still
        // none at 12.5 it is 0.5, and the longest gap is kept.
        longestEmpty = std::max(longestEmpty, Time::Real() - lastSeen);
        // Once true it stays true, and the last wave is not examined again.
        cleared = cleared || IsLastWaveCleared(match);
        for (int box = 1; box <= std::ssize(before); ++box)
            longestStreaks[box - 1] = std::max(longestStreaks[box - 1], seatInBox(box)->mBullsEyeSeq);
    }

    Value gains = Value::List();
    Value shots = Value::List();
    Value hits = Value::List();
    Value streaks = Value::List();
    for (int box = 1; box <= std::ssize(before); ++box) {
        const Tally after = tallyOf(box);
        gains.Append(after.score - before[box - 1].score);
        shots.Append(after.shots - before[box - 1].shots);
        hits.Append(after.hits - before[box - 1].hits);
        streaks.Append(longestStreaks[box - 1]);
    }
    Value round = Value::Map();
    round.Set("gains", std::move(gains));
    round.Set("shots", std::move(shots));
    round.Set("hits", std::move(hits));
    round.Set("longestStreaks", std::move(streaks));
    round.Set("counters", ReportCounters(match));
    round.Set("waves", match.DynamicTargets.ActiveSeq);
    round.Set("longestEmpty", longestEmpty);
    round.Set("cleared", cleared);
    return round;
}

/// One command for the whole match, since the frames between two commands follow the wall clock and spoil the seed.
Value TryLevel(tools::Driver& driver, tools::Arguments& arguments)
{
    StartBotMatch(driver, arguments);
    Value rounds = Value::List();
    // `WatchRound` returns when play stops, so the next pass waits for the following round and
    // does not read the same one twice.
    for (int round = 0; round < kRounds; ++round)
        rounds.Append(WatchRound(driver));
    return rounds;
}

double WallSecondsOf(const std::function<void()>& work)
{
    // The steady clock never runs backwards, so a change of the system time cannot distort the
    // result.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Value TimeMatch(tools::Driver& driver, tools::Arguments& arguments)
{
    const double start = Time::Real();
    const double wallSeconds = WallSecondsOf([&] {
        StartBotMatch(driver, arguments);
        for (int round = 0; round < kRounds; ++round) {
            // Waiting for the end as well keeps the next pass from taking a round still in play
            // for a new one.
            if (!driver.RunUntil(IsPlayOn, kPatienceSeconds) ||
                !driver.RunUntil(std::not_fn(IsPlayOn), kPatienceSeconds))
                throw std::runtime_error("the match is stuck");
        }
    });
    // Loading is part of both times. If `Time::Real` moves by 120 seconds within 8 wall seconds,
    // the result is 15.
    return (Time::Real() - start) / wallSeconds;
}

Value TimeFrames(tools::Driver& driver, tools::Arguments& arguments)
{
    StartBotMatch(driver, arguments);
    driver.RunUntil(IsPlayOn, kPatienceSeconds);
    RenderSystem::Current().quality = RenderQuality::Low;
    Value frames = Value::List();
    // A pass draws and times a single frame; the tenth of a second after it runs with drawing
    // skipped and is not timed.
    for (; IsPlayOn(); driver.RunFor(kLookSeconds)) {
        Display::Get().SkipDrawing(false);
        const double seconds = WallSecondsOf([&driver] {
            driver.RunFrame();
            // OpenGL may return before its commands are carried out. `glFinish` blocks until they
            // are, which brings the GPU's work into the measured time.
            glFinish();
        });
        Display::Get().SkipDrawing(true);
        Value frame = ToValue(RenderSystem::Current().Stats());
        frame.Set("seconds", seconds);
        frames.Append(std::move(frame));
    }
    return frames;
}

const tools::CommandSet kCommands{
    {"time-match", "LEVEL SKILL SEED: plays a bot match out, and gives its speed as a multiple of real time",
     &TimeMatch},
    {"time-frames", "LEVEL SKILL SEED: draws ten frames a second of a bot round on Low, and gives the cost of each",
     &TimeFrames},
    {"bot-match", "LEVEL SKILL SEED: in the scene LevelTrial, starts two rounds of four equal bots", &StartBotMatch},
    {"try-level",
     "LEVEL SKILL SEED: plays that match out, and gives for each round the gains, shots, hits and longest streak (as "
     "seen ten times a second) by box, each box's report counters so far, the waves released, the longest time with no "
     "target in view, and whether the "
     "last wave was cleared",
     &TryLevel},
};

} // namespace
} // namespace game
