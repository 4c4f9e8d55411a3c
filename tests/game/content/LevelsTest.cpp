#include "backend/economy/Economy.h"
#include "engine/core/Files.h"
#include "game/content/PrecachedTest.h"
#include "game/match/PlayManager.h"
#include "game/match/arena/RandomTimedSpawner.h"
#include "game/match/hud/EmoteSelector.h"
#include "game/match/powerups/IonCannon.h"
#include "game/match/powerups/PowerupSpawner.h"
#include "game/online/matchmaking/LevelDraw.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"
#include "game/playfield/waves/TargetSet.h"
#include "game/playfield/weapons/ShotBehavior.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"

namespace game {
namespace {

using Kind = BFM_Enums::ObstalceType;
using Stat = BFM_Enums::Stat;

/// The real levels, and the kinds of target that each of them puts up.
class Levels : public PrecachedTest {
protected:
    const TargetMain& TemplateOf(Targets type)
    {
        const Ref<SceneObject> found = world.Assets().LoadTemplate(registry->TargetRefs.at(type));
        return *found->GetComponent<TargetMain>();
    }

    /// What its waves set up, what those spawn in turn, and the power-up boxes.
    std::set<Targets> TypesIn(const GameLevel& level)
    {
        const Ref<SceneObject> scene = world.Assets().LoadTemplate(level.Scene);
        std::set<Targets> types;
        for (const Ref<TargetSet>& set : scene->GetComponentsInChildren<TargetSet>(Search::IncludeInactive))
            types.insert(set->TrgTyp);
        if (!scene->GetComponentsInChildren<PowerupSpawner>(Search::IncludeInactive).empty())
            types.insert(Targets::PowerupBox);
        for (std::vector<Targets> open(types.begin(), types.end()); !open.empty();) {
            const Targets parent = open.back();
            open.pop_back();
            for (const Targets child : TemplateOf(parent).Multi_SpawnTyp)
                if (types.insert(child).second)
                    open.push_back(child);
        }
        return types;
    }

    std::set<Stat> StatsEarnedIn(const GameLevel& level)
    {
        std::set<Stat> stats;
        for (const Targets type : TypesIn(level)) {
            const Kind kind = TemplateOf(type).ObstacleType;
            std::ranges::copy(HitStatsOf(kind), std::inserter(stats, stats.end()));
            if (const auto stat = KillStatOf(kind))
                stats.insert(*stat);
        }
        return stats;
    }

    std::vector<GameLevel> ActiveLevels() const
    {
        std::vector<GameLevel> active;
        std::ranges::copy_if(assetServer->GameLevelDatabase->GameLevels, std::back_inserter(active),
                             &GameLevel::Active);
        return active;
    }

    Ref<TargetManager> registry = world.Assets().LoadTemplate("targets/registry")->GetComponent<TargetManager>();
};

TEST_F(Levels, EveryTypeOfTargetIsPutUpInSomeLevel)
{
    std::set<Targets> placed;
    for (const GameLevel& level : ActiveLevels())
        placed.merge(TypesIn(level));
    ASSERT_FALSE(registry->TargetRefs.empty());
    for (const auto& [type, key] : registry->TargetRefs)
        EXPECT_TRUE(placed.contains(type)) << NameOf(type) << " is in no level";
}

TEST_F(Levels, EveryStatisticOfAKindOfTargetCanBeEarnedAndTheRabbitsAreInLevelZero)
{
    std::set<Stat> wanted;
    for (int kind = 0; kind <= int(Kind::SpiderSilly); ++kind) {
        std::ranges::copy(HitStatsOf(Kind(kind)), std::inserter(wanted, wanted.end()));
        if (const auto stat = KillStatOf(Kind(kind)))
            wanted.insert(*stat);
    }
    std::set<Stat> earned;
    for (const GameLevel& level : ActiveLevels()) {
        std::set<Stat> here = StatsEarnedIn(level);
        // Sparing the rabbits is judged in a match that has level 0, so the rabbits must be there.
        if (level.ID == 0) {
            EXPECT_TRUE(here.contains(Stat::BunnyHits));
        }
        earned.merge(here);
    }
    EXPECT_GE(wanted.size(), 9u);
    for (const Stat stat : wanted)
        EXPECT_TRUE(earned.contains(stat)) << NameOf(stat) << " is earned in no level";
}

/// The most that one match can hold of what its report counts, worked out from the content alone.
struct Ceilings {
    double bulletHits = 0;
    double blastHits = 0;
    double targets = 0;
    double powerups = 0;
    double emotes = 0;
};

TEST_F(Levels, TheServersLimitsOnAReportHoldEveryMatchThatTheContentAllows)
{
    const Ref<SceneObject> game = world.Assets().LoadTemplate("Game");
    const float roundSeconds = game->GetComponentInChildren<PlayManager>()->timeLeft;
    const double playSeconds = NUM_LEVELS_TO_PICK * roundSeconds;
    Ceilings most;

    // One emoji or emote each time the selector lets one go, over less than twice the play: the intros and results
    // between the rounds are shorter than the rounds.
    const auto selectors = game->GetComponentsInChildren<EmoteSelector>(Search::IncludeInactive);
    ASSERT_FALSE(selectors.empty());
    const double emoteSeconds =
        std::ranges::min(selectors, {}, &EmoteSelector::mEmojiMaxSendRateMilliseconds)->mEmojiMaxSendRateMilliseconds /
        1000.0;
    most.emotes = 2 * playSeconds / emoteSeconds;

    // A shot damages its first collider and as many more as the gun pierces; a blast, at most a hundred sections.
    int blastsAPowerup = 0;
    for (const auto& weapon : assetServer->WeaponDatabase->Weapons) {
        const WeaponSO& gun = *weapon;
        if (gun.AttackRate > 0)
            most.bulletHits = std::max(most.bulletHits,
                                       playSeconds * (gun.DualWield ? 2 : 1) * (1 + gun.PierceCount) / gun.AttackRate);
        if (gun.ProjectileAreaOfEffect > 0)
            blastsAPowerup = std::max(blastsAPowerup, gun.WeaponType == BFM_Enums::WeaponType::IonCannon
                                                          ? IonCannon::kPulses
                                                          : gun.UsesBeforeExpire * (gun.DualWield ? 2 : 1));
    }

    for (const GameLevel& level : ActiveLevels()) {
        const Ref<SceneObject> scene = world.Assets().LoadTemplate(level.Scene);
        // Each wave asks each of its sets once for a target, and a target that spawns others adds one each interval.
        double targets = 0;
        for (const Ref<TargetSet>& set : scene->GetComponentsInChildren<TargetSet>(Search::IncludeInactive)) {
            const TargetMain& target = TemplateOf(set->TrgTyp);
            targets += 1;
            if (!target.Multi_SpawnTyp.empty())
                targets += std::floor(roundSeconds / target.Multi_SpawnInterval) + 1;
            for (const Targets child : target.Multi_SpawnTyp)
                EXPECT_TRUE(TemplateOf(child).Multi_SpawnTyp.empty()) << "the limits count no grandchildren";
        }
        // Any target may leave an egg behind.
        targets *= 2;
        targets += double(scene->GetComponentsInChildren<ActiveProps>(Search::IncludeInactive).size());
        double spawns = 0;
        for (const Ref<RandomTimedSpawner>& spawner :
             scene->GetComponentsInChildren<RandomTimedSpawner>(Search::IncludeInactive))
            spawns += double(spawner->mRandomTimesToSpawnMinMax.size());
        most.targets = std::max(most.targets, NUM_LEVELS_TO_PICK * (targets + spawns));
        // A seat takes one power-up before the first spawn of boxes, and then one for each spawn.
        const auto boxes = scene->GetComponentsInChildren<PowerupSpawner>(Search::IncludeInactive);
        ASSERT_EQ(boxes.size(), 1u) << "without its boxes, a level has no bound on power-ups";
        most.powerups =
            std::max(most.powerups, NUM_LEVELS_TO_PICK * double(boxes.front()->mRandomTimesToSpawnMinMax.size() + 1));
    }
    most.blastHits = most.powerups * blastsAPowerup * ShotBehavior::kMostAreaTargets;

    const std::map<std::string, double> ceilings = {
        {"bullseyesHit", most.bulletHits},
        {"X5Multiplier", most.bulletHits / 5},
        {"X10Multiplier", most.bulletHits / 10},
        {"X25Multiplier", most.bulletHits / 25},
        {"whaleysHit", most.bulletHits + most.blastHits},
        {"grampsHit", most.bulletHits + most.blastHits},
        {"bartendersHit", most.bulletHits + most.blastHits},
        {"stickySquadsHit", most.bulletHits + most.blastHits},
        {"enemiesDestroyed", most.targets},
        {"ducksDestroyed", most.targets},
        {"zombiesDestroyed", most.targets},
        {"propsDestroyed", most.targets},
        {"goldEggsDestroyed", most.targets},
        {"powerupsObtained", most.powerups},
        {"magnetsObtained", most.powerups},
        {"ionCannonsUsed", most.powerups},
        {"playersEjected", most.powerups},
        {"emojisUsed", most.emotes},
        {"emotesUsed", most.emotes},
    };
    const backend::Rules rules = backend::Economy::Load(engine::ProgramFolder() / "content").rules;
    // Each round's first second is taken off as play begins.
    EXPECT_LE(rules.shortestMatchSeconds, NUM_LEVELS_TO_PICK * (roundSeconds - 1));
    for (const auto& [counter, ceiling] : ceilings)
        EXPECT_GE(double(rules.reportLimits.at(counter)), std::floor(ceiling)) << counter;
}

} // namespace
} // namespace game
