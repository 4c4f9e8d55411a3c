/*
 * Runs tweens and chains of tweens. A system per world owns the running states and advances them
 * each frame, while the handles given to callers hold weak pointers and fall silent once a state
 * is dropped. A plain change fetches its apply function when first shown; a chain is itself a
 * tween whose share of time is passed on to its links. Putting a tween into a chain hands it over:
 * the system lets go of it, and the chain plays or rewinds it from then on.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Holds the tweens that are in no chain, in the order they were made.
class TweenSystem final : public Tracked {
public:
    explicit TweenSystem(World& world) { world.On(FramePhase::Tweens).Add(this, &TweenSystem::Update); }

    static TweenSystem& Current() { return World::Current().Get<TweenSystem>(); }

    void Add(std::shared_ptr<TweenState> tween) { mTweens.push_back(std::move(tween)); }

    // Returns owning copies, so callers can kill or complete them while callbacks add new tweens
    // to the list.
    std::vector<std::shared_ptr<TweenState>> Of(const Tracked* target) const
    {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : mTweens) {
            if (tween->target.Get() == target && !tween->chained && tween->IsRunning())
                found.push_back(tween);
        }
        return found;
    }

private:
    void Update()
    {
        // Those that a callback makes begin with the next frame.
        for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
            // The reference outlives growth of the list, since the state itself sits behind a
            // shared pointer and finished ones are erased only after the loop.
            TweenState& tween = *mTweens[i];
            if (tween.chained)
                continue;
            try {
                tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
            } catch (const std::exception& error) {
                // A tween that throws is ended, and the others still get their turn.
                tween.Kill();
                Log::Error("a tween: {}", error.what());
            }
        }
        std::erase_if(mTweens, [](const auto& tween) { return tween->chained || !tween->IsRunning(); });
    }

    std::vector<std::shared_ptr<TweenState>> mTweens;
};

class ChangeState final : public TweenState {
public:
    ChangeState(Tracked& subject, float seconds, std::function<Tween::Apply()> begin)
        : TweenState(subject, seconds), mBegin(std::move(begin))
    {}

    void Reverse() override
    {
        // Showing share 0 in reverse applies 1, the goal. If the tween had not begun, this begins
        // it at once, so the present value is noted before the jump, whatever the delay.
        mReversed = true;
        Show(0);
    }

private:
    void Show(float share) override
    {
        // Fetched once, so every loop starts from the same noted value.
        if (!mApply)
            mApply = mBegin();
        mApply(mReversed ? 1 - share : share);
    }

    void Undo() override { Show(0); }

    std::function<Tween::Apply()> mBegin;
    Tween::Apply mApply;
    bool mReversed = false;
};

class ChainState final : public TweenState {
public:
    explicit ChainState(Tracked& subject) : TweenState(subject, 0) { ease = Ease::Linear; }

    void Insert(float at, std::shared_ptr<TweenState> tween)
    {
        if (!tween)
            return;
        tween->chained = true;
        // An endless tween would leave the chain without an end, so it plays one loop here.
        tween->loops = std::max(tween->loops, 1);
        // A tween put in at 1 s with a delay of 0.5 s and two loops of 1 s makes the chain at
        // least 3.5 s long.
        seconds = std::max(seconds, float(at + tween->TotalSeconds()));
        // Links with the same start keep the order in which they were put in.
        const auto place = std::ranges::upper_bound(mLinks, at, {}, &Link::at);
        mLinks.insert(place, {at, std::move(tween)});
    }

    float lastAppendedAt = 0;

private:
    struct Link {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float share) override
    {
        const double time = double(share) * seconds;
        // Time runs backwards on the way back of a yoyo, or when an easing swings back. The links
        // are then rewound instead of played.
        if (time < std::exchange(mShownTime, time)) {
            Rewind(time);
            return;
        }
        // What ends in this frame goes first, so that what follows it starts from its result.
        for (std::size_t i = 0; i < mLinks.size() && IsRunning(); ++i) {
            // A copy, because a callback may insert into this chain and move the links. The size
            // and the running state are checked anew each round for the same reason.
            const Link link = mLinks[i];
            // At the end each link gets its own full length, so rounding cannot leave one short of
            // its goal.
            link.tween->PlayTo(share >= 1 ? link.tween->TotalSeconds() : time - link.at);
        }
    }

    void Undo() override
    {
        // The next loop then counts as playing forwards. A time below zero also undoes links at
        // the very start; at 0, one of no length would still count as complete.
        mShownTime = 0;
        Rewind(-1);
    }

    void Rewind(double time)
    {
        // Last first, so where several links change the same thing, the value from before the
        // earliest one is what remains.
        for (auto link = mLinks.rbegin(); link != mLinks.rend(); ++link)
            link->tween->RewindTo(time - link->at);
    }

    /// In order of their start.
    std::vector<Link> mLinks;
    double mShownTime = 0;
};

std::shared_ptr<ChainState> AsChain(const std::weak_ptr<TweenState>& state)
{
    // The cast needs a state made by the `TweenChain` constructor; an empty handle gives null.
    return std::static_pointer_cast<ChainState>(state.lock());
}

} // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : mState(state)
{
    TweenSystem::Current().Add(std::move(state));
}

Tween::Tween(Tracked& target, float seconds, std::function<Apply()> begin)
    : Tween(std::make_shared<ChangeState>(target, std::max(seconds, 0.0f), std::move(begin)))
{}

Tween& Tween::Ease(engine::Ease ease, float overshoot)
{
    if (const auto state = mState.lock()) {
        state->ease = ease;
        state->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::Ease(Curve curve)
{
    if (const auto state = mState.lock())
        state->curve = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds)
{
    if (const auto state = mState.lock())
        state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::Loops(int count, TweenLoop kind)
{
    if (const auto state = mState.lock()) {
        // Any negative count means endless, and 0 becomes one loop.
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopKind = kind;
    }
    return *this;
}

Tween& Tween::Unscaled()
{
    if (const auto state = mState.lock())
        state->unscaled = true;
    return *this;
}

Tween& Tween::From()
{
    if (const auto state = mState.lock(); state && state->IsRunning())
        state->Reverse();
    return *this;
}

Tween& Tween::Target(Tracked& target)
{
    if (const auto state = mState.lock())
        state->target = &target;
    return *this;
}

Tween& Tween::On(Moment moment, Callback<> call)
{
    if (const auto state = mState.lock())
        state->callbacks[std::size_t(moment)] = std::move(call);
    return *this;
}

bool Tween::IsRunning() const
{
    const auto state = mState.lock();
    return state && state->IsRunning();
}

void Tween::Kill()
{
    if (const auto state = mState.lock())
        state->Kill();
}

void Tween::Complete()
{
    if (const auto state = mState.lock())
        state->Complete();
}

Wait Tween::operator co_await() const
{
    // The copied handle is weak, so waiting does not keep the tween alive.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

TweenChain::TweenChain(Tracked& target) : Tween(std::make_shared<ChainState>(target)) {}

TweenChain& TweenChain::Append(const Tween& tween)
{
    // The old end becomes the start of the new tween and of those joined to it. In a chain of 2 s,
    // appending 1 s starts it at 2 and ends the chain at 3; a `Join` then starts at 2 as well.
    if (const auto chain = AsChain(mState))
        chain->lastAppendedAt = chain->seconds;
    return Join(tween);
}

TweenChain& TweenChain::Join(const Tween& tween)
{
    const auto chain = AsChain(mState);
    return chain ? Insert(chain->lastAppendedAt, tween) : *this;
}

TweenChain& TweenChain::Insert(float atSeconds, const Tween& tween)
{
    if (const auto chain = AsChain(mState))
        chain->Insert(atSeconds, tween.mState.lock());
    return *this;
}

TweenChain& TweenChain::AppendInterval(float seconds)
{
    if (const auto chain = AsChain(mState)) {
        // A tween joined after this starts together with the interval, and an appended one after
        // it.
        chain->lastAppendedAt = chain->seconds;
        chain->seconds += std::max(seconds, 0.0f);
    }
    return *this;
}

float TweenChain::Length() const
{
    const auto chain = mState.lock();
    return chain ? chain->seconds : 0;
}

Tween TweenChain::Instant(Callback<> call) const
{
    // With the chain over there is no subject to make a tween for. The empty handle is ignored
    // when inserted.
    if (!IsRunning())
        return {};
    const auto changeNothing = []() -> Apply { return [](float) {}; };
    return Tween(*mState.lock()->subject, 0, changeNothing).OnComplete(std::move(call));
}

void KillTweens(const Tracked* target)
{
    for (const auto& tween : TweenSystem::Current().Of(target))
        tween->Kill();
}

void CompleteTweens(const Tracked* target)
{
    for (const auto& tween : TweenSystem::Current().Of(target))
        tween->Complete();
}

bool IsTweening(const Tracked* target)
{
    return !TweenSystem::Current().Of(target).empty();
}

void KillTweens(const Tracked& target)
{
    KillTweens(&target);
}

void CompleteTweens(const Tracked& target)
{
    CompleteTweens(&target);
}

bool IsTweening(const Tracked& target)
{
    return IsTweening(&target);
}

} // namespace engine
