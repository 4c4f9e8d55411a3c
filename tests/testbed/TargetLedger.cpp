#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "game/match/PlayManager.h"
#include "game/match/arena/GameAreaController.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetSection.h"
#include "game/playfield/waves/TargetSet.h"
#include "tools/drive/Command.h"
#include "tools/drive/Pointer.h"

namespace game {
namespace {

struct LedgerEntry {
    int round = 0;
    int id = 0;
    /// "wave", "child" or "box".
    std::string origin;
    /// It names the set, the spawn point or the parent, and for a child its template.
    std::string path;
    std::string kind;
    /// It has come on stage, which is when it rolls for its shield.
    bool entered = false;
    bool shielded = false;
    /// This peer asked for the kill.
    bool claimed = false;
    /// The host's answer was here before the target was, so the killer is not known.
    bool stillborn = false;
    std::vector<int> killers;
};
BOOST_DESCRIBE_STRUCT(LedgerEntry, (), (round, id, origin, path, kind, entered, shielded, claimed, stillborn, killers))

bool IsBox(const TargetMain& target)
{
    return target.ObstacleType == BFM_Enums::ObstalceType::PwrupBox;
}

/// Notes every shared target in the order of its making, and who was granted its kill. So that there is something to
/// note on any level, each wave gets a target that has children and one that may have a shield.
class TargetLedger final : public Component {
public:
    static inline Ref<TargetLedger> instance;
    std::vector<LedgerEntry> entries;

private:
    void OnLateUpdate() override
    {
        const Ref<PlayManager> match = PlayManager::Instance;
        if (!match || !match->mCurrentGameArea)
            return;
        if (std::exchange(mArena, match->mCurrentGameArea) != mArena) {
            mTargets.clear();
            Recast(match->Progressions.front());
        }
        for (const auto& target : mArena->Object().GetComponentsInChildren<TargetMain>(Search::IncludeInactive)) {
            if (target->Identity())
                Observe(*target, match->GameAreaDx + 1);
        }
    }

    static void Recast(const PlayManager::Progression_Class& waves)
    {
        for (const PlayManager::Sequence_Class& wave : waves.Sequence) {
            const std::vector<Ref<SceneObject>>& sets = wave.Groups.at(wave.GrpDx).TrgHdr;
            if (sets.size() < 2)
                continue;
            sets.front()->GetComponent<TargetSet>()->TrgTyp = Targets::Whaley;
            TargetSet& guard = *sets.back()->GetComponent<TargetSet>();
            guard.TrgTyp = Targets::Zombie_Basic_Shield;
            guard.ChanceOfShield = 50;
        }
    }

    void Observe(TargetMain& target, int round)
    {
        const auto [known, isNew] = mTargets.try_emplace(target.Identity()->id, entries.size());
        const std::size_t index = known->second;
        if (isNew) {
            const char* origin = IsBox(target) ? "box" : target.TrgType == TrgSetTypes::Child ? "child" : "wave";
            entries.push_back({.round = round,
                               .id = known->first,
                               .origin = origin,
                               .path = target.Object().Path(),
                               .kind = std::string(NameOf(target.ObstacleType)),
                               .stillborn = target.WasDestroyed()});
            target.mDestroyEvent.Add(this,
                                     [this, index](std::uint8_t seat) { entries[index].killers.push_back(seat); });
        }
        LedgerEntry& entry = entries[index];
        entry.entered |= target.Object().IsActiveInHierarchy();
        entry.shielded |= target.IsShielded();
        entry.claimed |= target.WasDestroyed() && target.HitPoints() == 0 && entry.killers.empty();
    }

    Ref<GameAreaController> mArena;
    /// This round's ids, with their places in `entries`.
    std::map<int, std::size_t> mTargets;
};
BOOST_DESCRIBE_STRUCT(TargetLedger, (Component), ())
REGISTER_COMPONENT(TargetLedger)

Value OpenLedger(tools::Driver& driver, tools::Arguments&)
{
    const Ref<SceneObject> holder = driver.GetWorld().CreateObject("TargetLedger");
    driver.GetWorld().KeepAcrossScenes(*holder);
    TargetLedger::instance = holder->AddComponent<TargetLedger>();
    return {};
}

Value ReadLedger(tools::Driver&, tools::Arguments&)
{
    return ToValue(TargetLedger::instance->entries);
}

Value ShootTarget(tools::Driver& driver, tools::Arguments& arguments)
{
    const int id = int(arguments.Number());
    for (const Ref<TargetMain>& target : driver.GetWorld().FindComponents<TargetMain>()) {
        if (target->Identity() && target->Identity()->id == id) {
            const Vec3 section = target->Object().GetComponentInChildren<TargetSection>()->Object().Position();
            tools::TapAt(driver, Vec2(Camera::Main()->WorldToViewport(section)) * Display::Get().Size());
            break;
        }
    }
    return {};
}

const tools::CommandSet kCommands{
    {"open-ledger", ": notes the targets of the matches to come, and puts children and shields in their waves",
     &OpenLedger},
    {"ledger", ": the targets noted so far", &ReadLedger},
    {"shoot-target", "ID: one tap at that target, if it is up", &ShootTarget},
};

} // namespace
} // namespace game
