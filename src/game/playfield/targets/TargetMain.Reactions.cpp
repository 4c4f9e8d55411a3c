/*
 * Gives a target a short hop and a timed slowdown, each run as a sequence whose handle the target
 * keeps, so that a later call can tell one is running or replace it.
 */
#include "game/playfield/targets/TargetMain.h"
#include "game/playfield/paths/WaypointMover.h"
#include "game/playfield/scenery/LinearMove.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

constexpr float kHopHeight = 2;
constexpr float kHopSeconds = 0.1f;

} // namespace

void TargetMain::Hop()
{
    // It is the path that brings a yo-yo down again.
    const SceneObject* parent = Object().Parent();
    if (!parent || !parent->GetComponent<WaypointMover>() || mHop.IsRunning() || !IsActiveAndEnabled())
        return;
    const Vec3 goal = parent->InverseTransformPoint(Object().Position() + kUp * kHopHeight);
    mHop = StartSequence(MoveLinearly(&Object(), goal, kHopSeconds));
}

void TargetMain::Slow(float aAmount, float aDuration)
{
    if (mDestroyed || !mWaypointMover)
        return;
    // The running slowdown has to stop first, or it could wake during the new one and reset speed
    // and colour too early.
    mSlowRoutine.Stop();
    mSlowRoutine = StartSequence(StaySlow(aAmount, aDuration));
}

Sequence TargetMain::StaySlow(float amount, float seconds)
{
    mWaypointMover->SetSpeedMultiplier(amount);
    ChangeColor(AppColors::mSlowEffectColor);
    co_await RealSeconds(seconds);
    mWaypointMover->SetSpeedMultiplier(1);
    ChangeColor(Color::White());
}

} // namespace game
