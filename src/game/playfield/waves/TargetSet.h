#pragma once

#include "game/playfield/paths/WayPoints.h"
#include "game/playfield/targets/TargetSource.h"
#include "game/playfield/targets/TargetTypes.h"

namespace game {

class TargetMain;

/// A spawn point in a wave: which target to make, on which path, and how it differs from its template. Its object also
/// carries the `WaypointMover` that moves the target.
class TargetSet final : public TargetSource {
public:
    /// Names a child of the object tagged "XWayPts". Content may write just the name.
    struct XWPClass {
        std::string Name;
        bool Use = true;
    };

    Targets TrgTyp = Targets::Zombie_Basic;
    /// The set's own paths, used when it names no shared one.
    std::vector<Ref<WayPoints>> WayPts;
    std::vector<XWPClass> XWPSets;
    /// Added to the copy of a shared path.
    Vec3 XWPOffset{};
    /// Picks among the paths at random, on each peer for itself.
    bool RndWPSet = false;

    // Chances are in percent, and -1 keeps the template's value.
    int ChanceOfShield = -1;
    int ShieldStartLevel = -1;
    int ShieldPtsPerLvl = -1;
    /// Of a bonus egg, and of that being putrid.
    int ChanceOfTrg = -1;
    int ChanceOfPenaltyTrg = -1;
    /// In percent.
    int TargetScale = 100;
    float ZRotation = 0;
    float valueMult = 1;

    /// The target made last.
    Ref<SceneObject> ActTrg;

    /// False, with nothing made, when the set lacks a template, a mover or a path. `TargetMain::InitTarget` comes next.
    bool CreateTarget();
    void DestroyXWPSet();

private:
    void ApplyOverrides(TargetMain& target);
    Ref<WayPoints> ChoosePath();
    Ref<SceneObject> ChooseSharedPath() const;
    void SpinIfJumping();

    /// The copy of a shared path that `ActTrg` follows.
    Ref<SceneObject> XWPSet;
};
BOOST_DESCRIBE_STRUCT(TargetSet::XWPClass, (), (Name, Use))
BOOST_DESCRIBE_STRUCT(TargetSet, (Component),
                      (TrgTyp, WayPts, XWPSets, XWPOffset, RndWPSet, ChanceOfShield, ShieldStartLevel, ShieldPtsPerLvl,
                       ChanceOfTrg, ChanceOfPenaltyTrg, TargetScale, ZRotation, valueMult))

} // namespace game

template <>
struct engine::Codec<game::TargetSet::XWPClass> {
    static void Read(const Value& value, game::TargetSet::XWPClass& entry, ReadContext& context);
};
