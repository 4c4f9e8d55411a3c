/*
 * Calls Animate on components from a list that holds just those with something to do. Wake sets
 * mAwake and lists the component unless mScheduled says it is listed already. Update then runs it
 * in the Animators phase until Animate returns false, and the next Wake lists it again.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {

/// Runs the `Animated` components that are awake.
class AnimationSystem final : public Tracked {
public:
    explicit AnimationSystem(World& world) { world.On(FramePhase::Animators).Add(this, &AnimationSystem::Update); }

    void Add(Animated& animated) { mScheduled.emplace_back(&animated); }

private:
    void Update()
    {
        // The list may grow: what a clip activates is posed in the same frame.
        for (std::size_t i = 0; i < mScheduled.size(); ++i) {
            Animated* animated = mScheduled[i];
            // The flag is cleared before the call, so a Wake from inside Animate outlasts a false
            // result. A disabled component loses it too and is woken again by OnEnable.
            if (!animated || !std::exchange(animated->mAwake, false) || !animated->IsActiveAndEnabled())
                continue;
            Guarded(animated->Name(), [animated] {
                if (animated->Animate(animated->mUnscaledTime ? Time::UnscaledDelta() : Time::Delta()))
                    animated->mAwake = true;
            });
        }
        // A component woken after its turn stays listed for the next frame.
        std::erase_if(mScheduled, [](Animated* animated) {
            if (animated)
                animated->mScheduled = animated->mAwake;
            return !animated || !animated->mScheduled;
        });
    }

    std::vector<Ref<Animated>> mScheduled;
};

void Animated::Wake()
{
    if (!IsActiveAndEnabled())
        return;
    mAwake = true;
    if (!std::exchange(mScheduled, true))
        Object().GetWorld().Get<AnimationSystem>().Add(*this);
}

void Animated::Send(const std::vector<AnimationEvent>& events) const
{
    for (const AnimationEvent& event : events)
        Guarded(event.operation->name, [&] { event.Send(Object()); });
}

} // namespace engine
