/*
 * Moves a target along its path once three gates are passed: its start delay has run out, its
 * object is active, and its `TargetMain` is marked active. The start node's action runs once, just
 * before the first travel, since arrivals only cover later nodes. The end of a one-way path can
 * end the target.
 */
#include "game/playfield/paths/WaypointMover.h"

#include "game/app/BF_Logger.h"
#include "game/playfield/paths/WaypointNode.h"
#include "game/playfield/targets/TargetMain.h"

namespace game {
namespace {

constexpr float kEndDelaySeconds = 0.025f;

} // namespace

REGISTER_COMPONENT(WaypointMover)

void WaypointMover::InitDynTrgWPs(bool endOnCycle)
{
    // Without a loop the path runs out, and that is what leads to `OnPathDone`.
    if (endOnCycle) {
        killWhenDone = true;
        Loop = LoopTypes::None;
    }
    InitWaypoints();
}

void WaypointMover::OnUpdate()
{
    if (!ActObj)
        return;
    if (ActionDelay > 0) {
        ActionDelay -= Time::Delta();
        // The object is hidden on each frame of the wait and shown on the frame in which the delay
        // runs out.
        ActObj->SetActive(ActionDelay <= 0);
    }
    if (!ActObj->IsActive())
        return;
    const Ref<TargetMain> target = ActObj->GetComponent<TargetMain>();
    if (!target || !target->IsActive)
        return;

    if (std::exchange(FirstIn, false) && strtWayPt) {
        if (const Ref<WaypointNode> start = strtWayPt->GetComponent<WaypointNode>())
            start->PerformWaypointAction();
    }
    Travel();
}

void WaypointMover::OnLateUpdate()
{
    // Waves are released after the updates: this keeps a delayed target out of that frame's picture.
    if (ActObj && ActionDelay > 0)
        ActObj->SetActive(false);
}

void WaypointMover::OnPathDone()
{
    if (const Ref<TargetMain> target = ActObj->GetComponent<TargetMain>(); target && killWhenDone)
        target->CallAfter(kEndDelaySeconds, &TargetMain::EndTarget);
}

void WaypointMover::ChangeDir()
{
    BF_Logger::LogDebug("$$_ActionDelay: {}", ActionDelay);
    BF_Logger::LogDebug("$$_wayPointDelay: {}", wayPointDelay);
    if (ActionDelay > 0 && ActObj)
        ActObj->SetActive(true);
    // A call during a wait only ends the wait; the direction stays as it was.
    if (ActionDelay > 0 || wayPointDelay > 0) {
        ActionDelay = wayPointDelay = 0;
        return;
    }
    // The turn comes first, so that the next node is sought the other way. Between nodes 1 and 2
    // going forward, 2 counts as reached and 1 becomes the destination.
    Dir = Dir == LoopDir::Forward ? LoopDir::Back : LoopDir::Forward;
    SetNxtWaypoint();
}

} // namespace game
