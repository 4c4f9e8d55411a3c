/*
 * Moves a playhead through the clip, writes the resulting pose, and only then sends the events
 * passed on the way.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Random.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer)

void ClipPlayer::Play()
{
    mPlayhead.Jump(mRandomOffset ? Random::Shared().NextFloat() : mOffset);
    Wake();
}

bool ClipPlayer::Animate(float seconds)
{
    // Compared on every run, so a newly assigned `mClip` takes over.
    if (mPlayhead.Clip() != mClip)
        mPlayhead.SetClip(mClip, mPose, Object());
    std::vector<AnimationEvent> events;
    mPlayhead.Advance(seconds * mSpeed, events);
    mPose.Begin();
    mPlayhead.AddTo(mPose);
    mPose.Write();
    Send(events);
    return !mPlayhead.IsFinished();
}

} // namespace engine
