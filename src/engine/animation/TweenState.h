#pragma once

#include "engine/animation/Tween.h"

namespace engine {

/// What a `Tween` refers to: the delay, loops, easing and callbacks around a change that a subclass shows.
class TweenState {
public:
    TweenState(Tracked& subject, float seconds) : subject(&subject), target(&subject), seconds(seconds) {}
    virtual ~TweenState() = default;

    bool IsRunning() const { return !mFinished && IsAlive(); }
    /// With the delay and every loop.
    double TotalSeconds() const;

    void Advance(float deltaSeconds) { PlayTo(mTime + deltaSeconds); }
    /// Moves forwards, with callbacks.
    void PlayTo(double time);
    /// Moves backwards, without them. Below 0 it has not begun.
    void RewindTo(double time);
    void Complete();
    void Kill() { mKilled = true; }
    /// Swaps the start and the goal.
    virtual void Reverse() {}

    /// What it changes, and what it is filed under.
    Ref<Tracked> subject;
    Ref<Tracked> target;
    float seconds;
    float delay = 0;
    int loops = 1;
    TweenLoop loopKind = TweenLoop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve curve;
    bool unscaled = false;
    /// A chain moves it, and the frame does not.
    bool chained = false;
    std::array<Callback<>, std::size_t(Tween::Moment::Count)> callbacks;

protected:
    bool IsAlive() const { return !mKilled && subject && target; }

private:
    virtual void Show(float share) = 0;
    /// Puts back what was there before the first `Show`.
    virtual void Undo() = 0;

    /// The loop that a time after the delay falls in; `loops` or more once all are over.
    int LoopAt(double time) const;
    void ShowTime(double time);
    void ShowProgress(float progress);
    void Call(Tween::Moment moment) const;

    double mTime = 0;
    int mLoop = 0;
    bool mBegun = false;
    bool mFinished = false;
    bool mKilled = false;
};

} // namespace engine
