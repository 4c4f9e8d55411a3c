#pragma once

#include "engine/animation/Pose.h"

namespace engine {

/// A place in a clip that is bound to a pose. With no clip it is a wait of no length.
class Playhead {
public:
    /// Keeps the progress.
    void SetClip(Asset<AnimationClip> clip, Pose& pose, SceneObject& root);
    const Asset<AnimationClip>& Clip() const { return mClip; }
    const Pose::Binding& Binding() const { return mBinding; }
    float Length() const { return mClip ? mClip->length : 0; }

    /// 1 is the clip's end; a loop counts on.
    double Progress() const { return mProgress; }
    bool HasReached(float progress) const;
    /// Nothing more would change by playing on.
    bool IsFinished() const;

    /// Skips the events before that point.
    void Jump(double progress);
    /// Adds the events that it passes to `due`.
    void Advance(float seconds, std::vector<AnimationEvent>& due);
    void AddTo(Pose& pose, float offset = 0) const;

private:
    Asset<AnimationClip> mClip;
    Pose::Binding mBinding;
    double mProgress = 0;
    /// Events at the very point that was jumped to are still to be sent.
    bool mJumped = true;
};

} // namespace engine
