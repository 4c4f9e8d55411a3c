#pragma once

#include "game/playfield/paths/WayPoints.h"

namespace game {

/// What the movers of targets and of props share: taking one object from node to node.
class PathMover : public Component {
public:
    OptionalRef<WayPoints> WayPts;
    /// The object that is moved.
    OptionalRef<SceneObject> ActObj;
    /// Units a second. On curves a leg takes about three seconds divided by this, whatever its length.
    float mveSpd = 5;
    float distThreshold = 0.125f;
    LoopTypes Loop = LoopTypes::Loop;
    LoopDir Dir = LoopDir::Forward;
    float DelayAtWaypoint = 0;
    float delayAfterLoop = 0;
    bool AutoBezierCurves = false;
    /// How far along a curved leg its control point lies, before `CurveOffsets` is added.
    float cntrlLineLn = 0.33f;
    Vec3 CurveOffsets{2, 0, 2};
    bool LookTowardsMove = false;
    bool ShowDebugInfo = false;

    void SetWaypoints(Ref<WayPoints> path);
    /// Sets the path and starts on it.
    void SetWaypoint(Ref<WayPoints> path);
    void SetDynTrg(Ref<SceneObject> object) { ActObj = object; }
    /// Pauses pass at this rate too.
    void SetSpeedMultiplier(float multiplier) { mveSpdMultiplier = multiplier; }
    /// Takes the end of this leg as reached, and begins the next.
    void SetNxtWaypoint();

    static float GetLineDist(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
    static Vec3 GetBezierPos(const Vec3& p0, const Vec3& control, const Vec3& p2, float t);

protected:
    /// Puts the object on the first node.
    void InitWaypoints();
    /// One frame of pausing or moving.
    void Travel();
    float PauseAt(const SceneObject& node) const;
    void LogMissing(std::string_view what) const;

    virtual float FirstPause() const { return DelayAtWaypoint; }
    /// A one-way path is done.
    virtual void OnPathDone() {}

    Ref<SceneObject> strtWayPt;
    float wayPointDelay = 0;

private:
    void JumpToStart();
    void BeginLeg();
    void Arrive();

    Ref<SceneObject> curWayPt;
    Ref<SceneObject> dstWayPt;
    Vec3 cntrlPt{};
    float intrplt = 0;
    float strtSpd = 5;
    float mveSpdMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(PathMover, (Component),
                      (WayPts, ActObj, mveSpd, distThreshold, Loop, Dir, DelayAtWaypoint, delayAfterLoop,
                       AutoBezierCurves, cntrlLineLn, CurveOffsets, LookTowardsMove, ShowDebugInfo))

} // namespace game
