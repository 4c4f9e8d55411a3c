/*
 * Repeats a swell, a shrink and a wait, each bounce scheduling the next when it completes.
 */
#include "game/ui/widgets/ObjectBounce.h"

#include "engine/animation/ObjectTweens.h"

namespace game {
namespace {

constexpr float kSwollenScale = 1.25f;
constexpr float kSwellSeconds = 0.15f;

} // namespace

REGISTER_COMPONENT(ObjectBounce)

void ObjectBounce::Bounce()
{
    if (!active)
        return;
    // Completing a running bounce can schedule another, so calls are cancelled after it; the other
    // order could leave two loops running.
    CompleteTweens(Object());
    CancelCalls();
    TweenChain(Object())
        .Append(TweenScale(Object(), kSwollenScale, kSwellSeconds))
        .Append(TweenScale(Object(), 1, kSwellSeconds))
        .OnComplete(this, &ObjectBounce::ScheduleBounce);
}

void ObjectBounce::ScheduleBounce()
{
    CancelCalls();
    CallAfter(bounceTimer, &ObjectBounce::Bounce);
}

} // namespace game
