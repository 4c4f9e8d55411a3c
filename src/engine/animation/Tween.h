#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"

namespace engine {

class TweenState;

enum class TweenLoop { Restart, Yoyo };

/// Refers to a change over time, which plays by itself from the frame it is made in, active object or not, and dies
/// with its target. Set it up right after making it. Once it is over, every operation does nothing.
///
///     TweenScale(*mDialog, 0, 0.4f).Ease(Ease::InBack).OnComplete(this, &Popup::OnClosed);
class Tween {
public:
    static constexpr int kForever = -1;

    /// Shows a share of the way, which an easing may take beyond 0 and 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// A tween of a new kind. `begin` runs when the delay is over and notes where the change starts from. Neither it
    /// nor its result is called once `target` is destroyed.
    Tween(Tracked& target, float seconds, std::function<Apply()> begin);

    /// `OutQuad` unless set.
    Tween& Ease(engine::Ease ease, float overshoot = kDefaultOvershoot);
    Tween& Ease(Curve curve);
    /// Waited once, before the first loop.
    Tween& Delay(float seconds);
    /// Each way of a yoyo counts as one.
    Tween& Loops(int count, TweenLoop kind = TweenLoop::Restart);
    /// Ignores the time scale.
    Tween& Unscaled();
    /// Jumps to the goal now, and plays from there to the present value.
    Tween& From();
    /// Files it under another target for `KillTweens` and the like. It dies with either.
    Tween& Target(Tracked& target);

    /// These take what a `Callback<>` is made of: `(this, &Shop::OnShown)` or `(this, [this] { ... })`.
    template <class... Call>
    Tween& OnComplete(Call&&... call)
    {
        return On(Moment::Complete, Callback<>(std::forward<Call>(call)...));
    }
    /// At the end of every loop, the last included.
    template <class... Call>
    Tween& OnLoop(Call&&... call)
    {
        return On(Moment::Loop, Callback<>(std::forward<Call>(call)...));
    }
    template <class... Call>
    Tween& OnUpdate(Call&&... call)
    {
        return On(Moment::Update, Callback<>(std::forward<Call>(call)...));
    }

    bool IsRunning() const;
    /// Stops where it is, with no callback.
    void Kill();
    /// Jumps to the end and runs the callbacks on the way. An endless tween ends with its present loop, and an endless
    /// yoyo where it began.
    void Complete();
    /// Waits until it is complete or killed.
    Wait operator co_await() const;

private:
    friend class TweenChain;
    friend class TweenState;

    enum class Moment { Update, Loop, Complete, Count };

    explicit Tween(std::shared_ptr<TweenState> state);
    Tween& On(Moment moment, Callback<> call);

    std::weak_ptr<TweenState> mState;
};

/// Tweens and calls on one timeline, which loops, completes and dies as one. A tween that is put in must be fully set
/// up, and from then on answers only to the chain's target.
class TweenChain : public Tween {
public:
    TweenChain() = default;
    explicit TweenChain(Tracked& target);

    /// After everything so far.
    TweenChain& Append(const Tween& tween);
    /// Together with what was appended last.
    TweenChain& Join(const Tween& tween);
    TweenChain& Insert(float atSeconds, const Tween& tween);
    TweenChain& AppendInterval(float seconds);
    template <class... Call>
    TweenChain& AppendCallback(Call&&... call)
    {
        return Append(Instant(Callback<>(std::forward<Call>(call)...)));
    }
    template <class... Call>
    TweenChain& InsertCallback(float atSeconds, Call&&... call)
    {
        return Insert(atSeconds, Instant(Callback<>(std::forward<Call>(call)...)));
    }

    /// The seconds of one loop so far.
    float Length() const;

private:
    Tween Instant(Callback<> call) const;
};

// An object and each of its components are different targets. Null is ignored.
void KillTweens(const Tracked* target);
void CompleteTweens(const Tracked* target);
bool IsTweening(const Tracked* target);
void KillTweens(const Tracked& target);
void CompleteTweens(const Tracked& target);
bool IsTweening(const Tracked& target);

/// Unlike `Lerp`, this goes beyond the ends, and arrives exactly.
template <class T>
T Extrapolate(const T& from, const T& to, float share)
{
    if constexpr (std::is_same_v<T, Color>)
        return share >= 1 ? to : Lerp(from, to, share);
    else
        return share == 1 ? to : from + (to - from) * share;
}

/// Tweens a float, vector or colour from what `get()` gives when the tween begins, through `set(value)`.
template <class T, class Get, class Set>
Tween TweenProperty(Tracked& target, Get get, Set set, T to, float seconds)
{
    return Tween(target, seconds, [get, set, to]() -> Tween::Apply {
        return [from = T(get()), set, to](float share) mutable { set(Extrapolate(from, to, share)); };
    });
}

/// Hands `set` each value on the way. Whole numbers are tweened as floats.
template <class T, class Set>
Tween TweenValue(Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    using Blended = std::conditional_t<std::is_integral_v<T>, float, T>;
    const auto get = [from] { return Blended(from); };
    return TweenProperty(target, get, std::move(set), Blended(to), seconds);
}

/// The field is a part of `owner`, which is the target.
template <class T>
Tween TweenField(Tracked& owner, T& field, std::type_identity_t<T> to, float seconds)
{
    const auto get = [&field] { return field; };
    const auto set = [&field](const T& value) { field = value; };
    return TweenProperty(owner, get, set, to, seconds);
}

} // namespace engine
