#include "game/playfield/paths/PropMover.h"

namespace game {

REGISTER_COMPONENT(PropMover)

void PropMover::OnCreate()
{
    // What a timed spawner makes gets its path afterwards.
    if (WayPts)
        InitWaypoints();
}

void PropMover::OnUpdate()
{
    if (ActObj)
        Travel();
    else
        LogMissing("object to move");
}

} // namespace game
