#pragma once

#include "game/playfield/targets/TargetMain.h"

namespace game {

class ShotBehavior;

/// A hit zone of a target, with a collider on the layer "target". It says what a hit is worth, and keeps the shooter's
/// hot streak going or ends it.
class TargetSection : public Component {
public:
    TargetArea Area = TargetArea::All;
    /// The damage of a hit.
    int AtkPts = 10;
    /// The base points of a hit. With 0 or less, a hit ends the streak.
    int AtkVal = 10;
    int KillBonus = 0;

    /// An outer layer takes this object's `MeshRenderer` with it, and the last layer the whole object.
    bool Breakable = false;
    int Layers = 1;
    int LayerBonus = 0;
    /// The damage that one layer absorbs.
    int BreakPts = 0;

    /// The target, for a section that is not its direct child.
    OptionalRef<SceneObject> setMainTrg;
    /// Content may carry it; nothing reads it.
    OptionalRef<SceneObject> hitEffect;

    /// Found when the section starts.
    Ref<TargetMain> MainTrg;

    virtual void Init();
    /// A projectile asks this before `HitFromBullet`. Area hits do not.
    virtual bool CanTakeDamageFromPlayer(std::uint8_t aPlayerNumber) const;
    void HitFromBullet(const ShotBehavior& aShotBehavior);
    /// An area hit.
    void DamageFromOtherSource(std::uint8_t aOwnerPlayerNumber);
    TrgSetTypes GetTargetType() const { return MainTrg ? MainTrg->TrgType : TrgSetTypes::Single; }

private:
    void OnStart() override { Init(); }

    void Damage(std::uint8_t owner, const Vec3& position, int dmgAdd, bool frmAOE);
    int UpdateHotStreak(std::uint8_t owner, bool frmAOE) const;
    void WearDown(TargetHit& hit);

    int _startPts = 0;
};
BOOST_DESCRIBE_STRUCT(TargetSection, (Component),
                      (Area, AtkPts, AtkVal, KillBonus, Breakable, Layers, LayerBonus, BreakPts, setMainTrg, hitEffect))

/// The section of a power-up box. It refuses a player who has had a power-up from the current boxes.
class TargetSectionPowerup final : public TargetSection {
public:
    bool CanTakeDamageFromPlayer(std::uint8_t aPlayerNumber) const override;
};
BOOST_DESCRIBE_STRUCT(TargetSectionPowerup, (TargetSection), ())

} // namespace game
