/*
 * Moves through a clip in units of its length, gathers the events passed on the way and adds the
 * resulting sample to a pose. A flag raised by a jump lets events at the starting point count
 * once; the next advance clears it. Adding to a pose changes nothing here.
 */
#include "engine/animation/Playhead.h"

namespace engine {
namespace {

/// Keeps a clip of exactly N frames from taking one more through rounding.
constexpr double kProgressSlack = 1e-6;

} // namespace

void Playhead::SetClip(Asset<AnimationClip> clip, Pose& pose, SceneObject& root)
{
    mClip = std::move(clip);
    mBinding = mClip ? pose.Bind(root, *mClip) : Pose::Binding();
}

bool Playhead::HasReached(float progress) const
{
    return progress <= 0 || mProgress + kProgressSlack >= progress || (Length() <= 0 && !mJumped);
}

bool Playhead::IsFinished() const
{
    return !mJumped && HasReached(1) && !(mClip && mClip->loop);
}

void Playhead::Jump(double progress)
{
    mProgress = progress;
    mJumped = true;
}

void Playhead::Advance(float seconds, std::vector<AnimationEvent>& due)
{
    const double length = Length();
    // The last step took events up to this same slack, so none is sent twice. After a jump the
    // slack is subtracted, which includes the point itself.
    const double from = mProgress + (std::exchange(mJumped, false) ? -kProgressSlack : kProgressSlack);
    mProgress = length > 0 ? mProgress + seconds / length : 1;
    if (!mClip || mClip->events.empty())
        return;

    const double to = mProgress + kProgressSlack;
    const double lastRound = mClip->loop ? std::floor(to) : 0;
    // A 2 s loop going from 0.9 to 1.1 checks rounds 0 and 1, and meets an event at 0.1 s at 1.05.
    for (double round = mClip->loop ? std::max(std::floor(from), 0.0) : 0; round <= lastRound; ++round) {
        for (const AnimationEvent& event : mClip->events) {
            const double at = round + (length > 0 ? event.time / length : 0);
            if (at > from && at <= to)
                due.push_back(event);
        }
    }
}

void Playhead::AddTo(Pose& pose, float offset) const
{
    if (!mClip)
        return;
    const double shifted = mProgress + offset;
    const double progress = mClip->loop ? shifted - std::floor(shifted) : HasReached(1) ? 1 : mProgress;
    pose.Add(*mClip, mBinding, float(progress) * mClip->length);
}

} // namespace engine
