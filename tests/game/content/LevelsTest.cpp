#include "game/content/PrecachedTest.h"
#include "game/match/powerups/PowerupSpawner.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/targets/TargetRules.h"
#include "game/playfield/waves/TargetSet.h"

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

} // namespace
} // namespace game
