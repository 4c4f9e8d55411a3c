#pragma once

#include "game/playfield/targets/TargetTypes.h"

namespace game {

/// `RangedAtk` throws something, and `Jump` on the node "Start" spins the target. The rest are labels for designers.
enum class NodeAction {
    None,
    Enter,
    Exit,
    Wait,
    Walk,
    Run,
    Jump,
    Land,
    Aggro,
    Taunt,
    Stumble,
    Hide,
    Crouch,
    RangedAtk
};
BOOST_DESCRIBE_ENUM(NodeAction, None, Enter, Exit, Wait, Walk, Run, Jump, Land, Aggro, Taunt, Stumble, Hide, Crouch,
                    RangedAtk)

/// What happens when a mover reaches a node of its path.
class WaypointNode final : public Component {
public:
    /// With 0 or less, the mover's own pause holds.
    float Delay = 0;
    /// The speed from here on; -1 keeps it.
    float SetSpd = -1;
    game::NodeAction NodeAction = game::NodeAction::None;
    /// What a ranged attack throws.
    OptionalRef<SceneObject> ActionObject;
    Vec3 ActionObjOffset{};
    NodeEffects NodeEffect = NodeEffects::None;
    float EffectDuration = 1.5f;
    /// An audio event.
    AudioEventName NodeSound;

    void PerformWaypointAction();
    void ActivateSound();
    float GetNodeDelay() const { return Delay; }
    float GetSpeedChange() const { return SetSpd; }

private:
    void OnDestroy() override { Destroy(actEffect); }

    void ThrowAtPlayers();

    Ref<SceneObject> actEffect;
};
BOOST_DESCRIBE_STRUCT(WaypointNode, (Component),
                      (Delay, SetSpd, NodeAction, ActionObject, ActionObjOffset, NodeEffect, EffectDuration, NodeSound))

} // namespace game
