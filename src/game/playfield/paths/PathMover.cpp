/*
 * Carries one object along a path, a leg at a time, between a current node and a destination node.
 * Starting puts the object on the first node and prepares the first leg; after that `Travel` must
 * run once a frame, and either waits or moves. On arrival the node's action, pause and speed are
 * applied, and the path is asked for the next node. An empty destination means that there is
 * nowhere left to go.
 */
#include "game/playfield/paths/PathMover.h"

#include "game/app/BF_Logger.h"
#include "game/playfield/paths/WaypointNode.h"

namespace game {
namespace {

/// The share of a curved leg that one unit of travel covers.
constexpr float kCurvePerUnit = 0.33f;

} // namespace

Vec3 PathMover::GetBezierPos(const Vec3& p0, const Vec3& control, const Vec3& p2, float t)
{
    // The curve starts at `p0` and ends at `p2` but only leans towards the control point: halfway,
    // it is a quarter `p0`, half `control` and a quarter `p2`.
    return Lerp(Lerp(p0, control, t), Lerp(control, p2, t), t);
}

void PathMover::SetWaypoints(Ref<WayPoints> path)
{
    WayPts = path;
    if (!path)
        LogMissing("path");
}

void PathMover::SetWaypoint(Ref<WayPoints> path)
{
    WayPts = path;
    InitWaypoints();
}

void PathMover::LogMissing(std::string_view what) const
{
    BF_Logger::LogError("$$_{} has no {}", Object().Path(), what);
}

void PathMover::InitWaypoints()
{
    if (!WayPts || !ActObj) {
        LogMissing(WayPts ? "object to move" : "path");
        return;
    }
    // Nodes may change the speed on the way, so the first one is kept for the jump back to the
    // start.
    strtSpd = mveSpd;
    JumpToStart();
    BeginLeg();
    // The start node must be set by now, since an override of `FirstPause` may read it.
    if (strtWayPt)
        wayPointDelay = FirstPause();
}

void PathMover::JumpToStart()
{
    // A path with a single node gives a start but no destination, so the object is placed there
    // and stays.
    strtWayPt = curWayPt = WayPts->GetNxtWaypoint(nullptr, Loop, Dir).node;
    dstWayPt = WayPts->GetNxtWaypoint(curWayPt, Loop, Dir).node;
    if (strtWayPt)
        ActObj->SetPosition(strtWayPt->Position());
}

void PathMover::BeginLeg()
{
    intrplt = 0;
    if (!dstWayPt)
        return;
    // For a leg from (0, 0, 0) to (9, 0, 0), the default settings give (2.97, 0, 0) + (2, 0, 2) =
    // (4.97, 0, 2).
    cntrlPt = glm::mix(curWayPt->Position(), dstWayPt->Position(), cntrlLineLn) + CurveOffsets;
    if (LookTowardsMove)
        ActObj->LookAt(dstWayPt->Position());
}

void PathMover::Travel()
{
    if (!dstWayPt) {
        if (ShowDebugInfo)
            BF_Logger::LogDebug("$$_{} has no node to go to", Name());
        return;
    }
    // The multiplier scales time itself: at 2, a pause of 3 seconds lasts 1.5.
    const float seconds = mveSpdMultiplier * Time::Delta();
    const float step = mveSpd * seconds;
    if (wayPointDelay > 0) {
        wayPointDelay -= seconds;
        // An object knocked off the node that it waits at, as a hit yo-yo is, comes back to it.
        ActObj->SetPosition(MoveTowards(ActObj->Position(), curWayPt->Position(), step));
        return;
    }

    const Vec3 end = dstWayPt->Position();
    if (AutoBezierCurves) {
        // Progress on a curve ignores the leg's length. At speed 5 it grows by 1.65 a second, so a
        // leg takes about 0.6 seconds.
        intrplt += std::fmod(step * kCurvePerUnit, 1.0f);
        ActObj->SetPosition(GetBezierPos(curWayPt->Position(), cntrlPt, end, intrplt));
    } else {
        ActObj->SetPosition(MoveTowards(ActObj->Position(), end, step));
    }
    if (GetLineDist(ActObj->Position(), end) < distThreshold)
        Arrive();
}

void PathMover::Arrive()
{
    const Ref<WaypointNode> node = dstWayPt->GetComponent<WaypointNode>();
    if (!node)
        return;
    node->PerformWaypointAction();
    // This is set before the next leg is chosen, because the end of a run may replace it with
    // `delayAfterLoop`.
    wayPointDelay = PauseAt(*dstWayPt);
    if (node->GetSpeedChange() > -1)
        mveSpd = node->GetSpeedChange();
    SetNxtWaypoint();
}

float PathMover::PauseAt(const SceneObject& node) const
{
    const Ref<WaypointNode> settings = node.GetComponent<WaypointNode>();
    return settings && settings->GetNodeDelay() > 0 ? settings->GetNodeDelay() : DelayAtWaypoint;
}

void PathMover::SetNxtWaypoint()
{
    if (!dstWayPt)
        return;
    curWayPt = dstWayPt;
    const WayPoints::Step next = WayPts->GetNxtWaypoint(curWayPt, Loop, Dir);
    dstWayPt = next.node;
    if (!dstWayPt) {
        OnPathDone();
        return;
    }
    // Only a jump back restores the first speed; a path that turns round keeps what its nodes set.
    // The jump also replaces both nodes, so the leg must begin after it.
    if (next.resetPos) {
        mveSpd = strtSpd;
        JumpToStart();
    }
    BeginLeg();
    if (next.complete && delayAfterLoop > 0)
        wayPointDelay = delayAfterLoop;
}

} // namespace game
