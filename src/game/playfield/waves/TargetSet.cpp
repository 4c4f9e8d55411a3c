/*
 * Makes a spawn point's target and puts it on a path. `CreateTarget` makes sure of a template, a
 * mover and a path before it makes the target, then applies the set's overrides, hands target and
 * path to the mover and registers the target. The path is one of the set's own or a fresh copy of
 * a shared one. Such a copy is kept in `XWPSet` until `DestroyXWPSet` removes it.
 */
#include "game/playfield/waves/TargetSet.h"

#include "game/playfield/paths/WaypointMover.h"
#include "game/playfield/paths/WaypointNode.h"
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/playfield/waves/TargetGrp.h"
#include "game/playfield/waves/TargetSeq.h"
#include "game/playfield/waves/TargetSystem.h"
#include "game/ui/rendering/ShaderUtility.h"
#include "game/ui/widgets/RotateObject.h"

void engine::Codec<game::TargetSet::XWPClass>::Read(const Value& value, game::TargetSet::XWPClass& entry,
                                                    ReadContext& context)
{
    // The short form gives only the name, so `Use` keeps its default of true.
    if (value.IsText())
        entry.Name = value.AsText();
    else
        ReadFields(value, entry, context);
}

namespace game {

REGISTER_COMPONENT(TargetSet)
REGISTER_COMPONENT(TargetGrp)
REGISTER_COMPONENT(TargetSeq)
REGISTER_COMPONENT(TargetSystem)

bool TargetSet::CreateTarget()
{
    TargetManager& registry = *TargetManager::Instance;
    const Ref<SceneObject> original = registry.TemplateOf(TrgTyp);
    const Ref<WaypointMover> mover = GetComponent<WaypointMover>();
    // The path is chosen last because choosing may already place a copy in the world, which would
    // be left over if the template or mover were lacking.
    const Ref<WayPoints> path = original && mover ? ChoosePath() : nullptr;
    if (!path)
        return false;

    ActTrg = Instantiate(original.Get(), Object().Position(), kNoRotation);
    ShaderUtility::FixShaders(ActTrg);
    ApplyOverrides(*ActTrg->GetComponent<TargetMain>());
    ActTrg->SetParent(&Object());
    ActTrg->SetName("Trg Obj: for " + Name());
    mover->SetDynTrg(ActTrg);
    mover->SetWaypoints(path);
    registry.AddTarget(ActTrg);
    // Needs both `ActTrg` and the chosen path, so it comes after them.
    SpinIfJumping();
    return true;
}

void TargetSet::DestroyXWPSet()
{
    Destroy(XWPSet);
}

void TargetSet::ApplyOverrides(TargetMain& target)
{
    // A start level of 0 switches shields off whatever the chance says. Otherwise 150 becomes 100,
    // while -1 passes through `min` and still means the template's value.
    ChanceOfShield = ShieldStartLevel == 0 ? 0 : std::min(ChanceOfShield, 100);
    ShieldStartLevel = std::min(ShieldStartLevel, 3);
    if (ShieldPtsPerLvl == 0)
        ShieldPtsPerLvl = 1;
    // Only when all three are negative does the template keep its shield settings untouched. One
    // value of 0 or more is enough to pass on all three, with -1 for those left open.
    if (std::max({ChanceOfShield, ShieldStartLevel, ShieldPtsPerLvl}) >= 0)
        target.OverRideShieldSettings(ChanceOfShield, ShieldStartLevel, ShieldPtsPerLvl);
    target.OverRideBonusTargetSettings(std::min(ChanceOfTrg, 100), std::min(ChanceOfPenaltyTrg, 100));
    target.OverRideScaleAndRotation(float(TargetScale), ZRotation);
    target.SetValueMultiplier(valueMult);
}

Ref<WayPoints> TargetSet::ChoosePath()
{
    // Any entry in `XWPSets` rules out the set's own paths, even if no entry can be used.
    if (XWPSets.empty()) {
        if (WayPts.empty())
            return nullptr;
        return RndWPSet ? Random::Shared().Pick(WayPts) : WayPts.front();
    }

    const Ref<SceneObject> shared = ChooseSharedPath();
    // Checked on the shared object, before copying, so that a failure leaves no copy behind.
    if (!shared || !shared->GetComponent<WayPoints>())
        return nullptr;
    XWPSet = Instantiate(shared.Get(), shared->Position() + XWPOffset, shared->Rotation());
    XWPSet->SetParent(&Object());
    XWPSet->SetName(shared->Name() + " (Dynamic WPS)");
    const Ref<WayPoints> path = XWPSet->GetComponent<WayPoints>();
    path->IsDynamic = true;
    return path;
}

Ref<SceneObject> TargetSet::ChooseSharedPath() const
{
    const Ref<SceneObject> holder = Object().GetWorld().FindWithTag("XWayPts");
    if (!holder || holder->ChildCount() == 0)
        return nullptr;
    std::vector<Ref<SceneObject>> candidates;
    for (const XWPClass& entry : XWPSets) {
        // Names that the holder lacks and entries switched off are passed over.
        if (const Ref<SceneObject> path = holder->FindChild(entry.Name); path && entry.Use)
            candidates.push_back(path);
    }
    // With no usable entry, the holder's first child stands in.
    if (candidates.empty())
        return &holder->Child(0);
    return RndWPSet ? Random::Shared().Pick(candidates) : candidates.front();
}

void TargetSet::SpinIfJumping()
{
    // A copied path has its "Start" directly below it, while the set's own is looked up at a fixed
    // place below the set.
    const Ref<SceneObject> start = XWPSet ? XWPSet->FindChild("Start") : Object().FindChild("GameObject/WPSet/Start");
    const Ref<WaypointNode> node = start ? start->GetComponent<WaypointNode>() : nullptr;
    if (!node || node->NodeAction != NodeAction::Jump)
        return;
    // Called once for x and once for z, so the two axes turn at different random speeds.
    const auto degreesPerSecond = [] { return float(Random::Shared().Range(50, 150)); };
    ActTrg->AddComponent<RotateObject>()->mRotationAngle = {degreesPerSecond(), 0, degreesPerSecond()};
}

} // namespace game
