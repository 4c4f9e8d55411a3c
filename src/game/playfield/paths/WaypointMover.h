#pragma once

#include "game/playfield/paths/PathMover.h"

namespace game {

/// Moves a target, once that is marked active. The match disables every such mover while play is off.
class WaypointMover final : public PathMover {
public:
    /// The target stays hidden this long before it moves.
    float ActionDelay = 0;
    /// Ends the target when a one-way path is done.
    bool killWhenDone = false;

    /// Starts on the path; with `endOnCycle`, to run it once and end the target.
    void InitDynTrgWPs(bool endOnCycle);
    /// Cuts a wait short, or else turns round.
    void ChangeDir();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    float FirstPause() const override { return PauseAt(*strtWayPt); }
    void OnPathDone() override;

    bool FirstIn = true;
};
BOOST_DESCRIBE_STRUCT(WaypointMover, (PathMover), (ActionDelay, killWhenDone))

} // namespace game
