#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Playhead.h"

namespace engine {

/// Plays one clip from its start whenever it is enabled: scenery that spins or bobs, an effect that pops.
class ClipPlayer final : public Animated {
public:
    Asset<AnimationClip> mClip;
    float mSpeed = 1;
    /// Where in the clip it starts, from 0 to 1.
    float mOffset = 0;
    /// Starts anywhere, so that copies do not move in step.
    bool mRandomOffset = false;

    /// Starts `mClip` over.
    void Play();

private:
    void OnEnable() override { Play(); }
    bool Animate(float seconds) override;

    Pose mPose;
    Playhead mPlayhead;
};
BOOST_DESCRIBE_STRUCT(ClipPlayer, (Animated), (mClip, mSpeed, mOffset, mRandomOffset, Play))

} // namespace engine
