#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct AnimationEvent;

/// A component that runs among the frame's animators, and only while it has something to do.
class Animated : public Component {
public:
    /// Ignores the time scale.
    bool mUnscaledTime = false;

protected:
    /// Has `Animate` called from this frame on.
    void Wake();
    void Send(const std::vector<AnimationEvent>& events) const;
    void OnEnable() override { Wake(); }

private:
    friend class AnimationSystem;

    /// Returns false to sleep until the next `Wake`.
    virtual bool Animate(float seconds) = 0;

    bool mAwake = false;
    bool mScheduled = false;
};
BOOST_DESCRIBE_STRUCT(Animated, (Component), (mUnscaledTime))

} // namespace engine
