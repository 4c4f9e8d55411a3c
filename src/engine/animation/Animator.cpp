/*
 * Plays a controller's layers of states on an object, with one machine for each layer. Setters and
 * Play just store values or requests and wake the component; the change of state happens in the
 * next Animate. That call changes states, advances the playheads, decides whether another frame is
 * needed, writes the pose and last runs the behaviours' hooks and the clips' events. Prepare
 * builds the machines, values and behaviours on first need, and empty mMachines marks that this is
 * still to be done.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

namespace engine {

REGISTER_COMPONENT(Animator)

void Animator::SetController(Asset<AnimatorController> controller)
{
    if (controller == mController)
        return;
    const Asset<AnimatorController> former = std::exchange(mController, std::move(controller));
    const std::vector<float> formerValues = std::exchange(mValues, {});
    mMachines.clear();
    mBehaviours.clear();
    // Values carry over by name. SetFloat prepares the new controller and ignores names that it
    // lacks. If the old one was never prepared there are no values, so a null former is not
    // touched.
    for (std::size_t i = 0; i < formerValues.size(); ++i)
        SetFloat(former->parameters[i].name, formerValues[i]);
    Wake();
}

void Animator::SetOverrides(std::shared_ptr<ClipOverrides> overrides)
{
    if (mOverrides)
        mOverrides->OnChanged.RemoveAll(this);
    mOverrides = std::move(overrides);
    if (mOverrides)
        mOverrides->OnChanged.Add(this, &Animator::RefreshClips);
    RefreshClips();
}

void Animator::SetSpeed(float speed)
{
    mSpeed = speed;
    Wake();
}

std::span<const AnimatorParameter> Animator::Parameters() const
{
    return mController ? mController->parameters : std::span<const AnimatorParameter>();
}

bool Animator::HasParameter(std::string_view name) const
{
    return mController && mController->FindParameter(name);
}

bool Animator::HasParameter(std::string_view name, AnimatorParameter::Type type) const
{
    return std::ranges::any_of(Parameters(), [&](const AnimatorParameter& parameter) {
        return parameter.name == name && parameter.type == type;
    });
}

void Animator::SetFloat(std::string_view name, float value)
{
    const std::optional<std::size_t> index = mController ? mController->FindParameter(name) : std::nullopt;
    if (!index)
        return;
    // Before this mValues may be empty, and the index would point at nothing.
    Prepare();
    if (std::exchange(mValues[*index], value) != value)
        Wake();
}

float Animator::GetFloat(std::string_view name) const
{
    const std::optional<std::size_t> index = mController ? mController->FindParameter(name) : std::nullopt;
    if (!index)
        return 0;
    // Asking does not prepare the animator, so until then the answer is the controller's initial
    // value.
    return mValues.empty() ? mController->parameters[*index].initial : mValues[*index];
}

void Animator::Play(std::string_view state, float progress, float fadeSeconds)
{
    Prepare();
    for (std::size_t layer = 0; layer < mMachines.size(); ++layer) {
        // Each layer that has a state of this name gets the request, and the others play on. A
        // second Play before the next Animate replaces the first.
        if (const std::optional<std::size_t> index = mController->layers[layer].FindState(state))
            mMachines[layer].requested = Jump{*index, progress, fadeSeconds};
    }
    Wake();
}

void Animator::CatchUpWith(const Animator& leader)
{
    Prepare();
    for (std::size_t layer = 0; layer < mMachines.size(); ++layer) {
        if (const std::optional<std::size_t> index = mController->layers[layer].FindState(leader.StateName(layer)))
            mMachines[layer].requested = Jump{*index, leader.mMachines[layer].playhead.Progress()};
    }
    // The leader is about to act on these, and would leave this one behind.
    for (const AnimatorParameter& parameter : leader.Parameters()) {
        if (parameter.type == AnimatorParameter::Type::Trigger)
            SetFloat(parameter.name, leader.GetFloat(parameter.name));
    }
    Wake();
}

std::string_view Animator::StateName(std::size_t layer) const
{
    // Empty for a layer that does not exist or has not entered a state yet.
    return layer < mMachines.size() && mMachines[layer].state ? mMachines[layer].state->name : std::string_view();
}

void Animator::OnDisable()
{
    // Switching off just the component keeps its place, so it resumes there. When the object goes
    // inactive the machines start afresh, without calls to OnStateExit, and pending triggers are
    // dropped. Other parameters keep their values, as the machines keep their number and Prepare
    // does not run again.
    if (Object().IsActiveInHierarchy())
        return;
    std::ranges::fill(mMachines, Machine());
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        if (mController->parameters[i].type == AnimatorParameter::Type::Trigger)
            mValues[i] = 0;
    }
}

bool Animator::Animate(float seconds)
{
    Prepare();
    std::vector<BehaviourCall> calls;
    std::vector<AnimationEvent> events;
    const bool changed = ChangeStates(calls);
    for (Machine& machine : mMachines) {
        const AnimatorState& state = *machine.state;
        Playhead& playhead = machine.playhead;
        if (state.timeParameter) {
            // The parameter sets the progress, whatever the speeds are. With a length of 2
            // seconds, progress 0.5 and a parameter of 0.75, the playhead advances by 0.25 * 2 =
            // 0.5 seconds; a falling parameter moves it back.
            const double ahead = Clamp01(mValues[*state.timeParameter]) - playhead.Progress();
            playhead.Advance(float(ahead) * playhead.Length(), events);
        } else {
            playhead.Advance(seconds * mSpeed * state.speed, events);
        }
        // The fade follows the animator's speed but not the state's. It may end below zero, which
        // is why it is tested with "> 0".
        machine.fadeLeft -= seconds * mSpeed;
    }
    // Decided before any hook or event runs, since those may replace the controller and clear the
    // machines. If they wake the animator, that holds even when this returns false.
    bool moving = changed;
    for (std::size_t layer = 0; layer < mMachines.size() && !moving; ++layer)
        moving = IsMoving(mMachines[layer], mController->layers[layer]);

    // From here on other code runs, and may do anything to this animator.
    ShowPose();
    for (const BehaviourCall& call : calls)
        Guarded(Name(), [&] { (*call.behaviour.*call.hook)(*this); });
    Send(events);
    return moving;
}

void Animator::Prepare()
{
    if (!mController || !mMachines.empty())
        return;
    mMachines.resize(mController->layers.size());
    for (const AnimatorParameter& parameter : mController->parameters)
        mValues.push_back(parameter.initial);
    for (const AnimatorLayer& layer : mController->layers) {
        for (const AnimatorState& state : layer.states) {
            // Makes this animator's own instances. The state's address is what Enter later matches
            // them by.
            for (const StateBehaviour::Maker& make : state.behaviours)
                mBehaviours.push_back({&state, make()});
        }
    }
}

Asset<AnimationClip> Animator::ClipOf(const AnimatorState& state) const
{
    const Asset<AnimationClip> replacement = mOverrides ? mOverrides->Find(state.slot) : nullptr;
    return replacement ? replacement : state.clip;
}

void Animator::RefreshClips()
{
    for (Machine& machine : mMachines) {
        // The state stays the same, so no hooks are called, and machines whose clip is unchanged
        // are left alone.
        if (machine.state && ClipOf(*machine.state) != machine.playhead.Clip())
            machine.playhead.SetClip(ClipOf(*machine.state), mPose, Object());
    }
    Wake();
}

const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer, const Machine& machine) const
{
    const auto holds = [this](const AnimatorTransition::Condition& condition) {
        return condition.Holds(mValues[condition.parameter]);
    };
    const auto isOpen = [&](const AnimatorTransition& transition) {
        // All conditions must hold; with none, the exit time alone decides.
        return machine.playhead.HasReached(transition.exitTime) && std::ranges::all_of(transition.conditions, holds);
    };
    const auto isTrigger = [this](const AnimatorTransition::Condition& condition) {
        return mController->parameters[condition.parameter].type == AnimatorParameter::Type::Trigger;
    };
    // Transitions from any state go before the state's own, and within each list the first open
    // one wins.
    for (const AnimatorTransition& transition : layer.anyState) {
        // A condition that stays true must not restart its state every frame.
        const bool restarts = &layer.states[transition.to] == machine.state;
        // A trigger may restart the current state, because ChangeStates resets it after use and
        // the restart happens once.
        if (isOpen(transition) && (!restarts || std::ranges::any_of(transition.conditions, isTrigger)))
            return &transition;
    }
    const auto own = std::ranges::find_if(machine.state->transitions, isOpen);
    return own != machine.state->transitions.end() ? &*own : nullptr;
}

bool Animator::ChangeStates(std::vector<BehaviourCall>& calls)
{
    bool changed = false;
    std::vector<AnimatorTransition::Condition> used;
    for (std::size_t i = 0; i < mMachines.size(); ++i) {
        Machine& machine = mMachines[i];
        const AnimatorLayer& layer = mController->layers[i];
        // Requests go first: FindTransition reads the machine's state unchecked, so a fresh
        // machine must have entered one by then. The requested state may be left again at once by
        // an open transition, but a layer takes no more than one transition a frame.
        if (const std::optional<Jump> jump = std::exchange(machine.requested, std::nullopt)) {
            Enter(machine, layer.states[jump->state], *jump, calls);
            changed = true;
        }
        if (const AnimatorTransition* transition = FindTransition(layer, machine)) {
            Enter(machine, layer.states[transition->to], {transition->to, 0, transition->fadeSeconds}, calls);
            std::ranges::copy(transition->conditions, std::back_inserter(used));
            changed = true;
        }
    }
    // Only now, so that one trigger can move several layers.
    for (const AnimatorTransition::Condition& condition : used) {
        if (mController->parameters[condition.parameter].type == AnimatorParameter::Type::Trigger)
            mValues[condition.parameter] = 0;
    }
    return changed;
}

void Animator::Enter(Machine& machine, const AnimatorState& state, const Jump& jump, std::vector<BehaviourCall>& calls)
{
    const auto notify = [&](const AnimatorState* of, void (StateBehaviour::*hook)(Animator&)) {
        // Calls are only collected here, exits before enters. On a first entry the old state is
        // null and matches no behaviour.
        for (const Behaviour& behaviour : mBehaviours) {
            if (behaviour.state == of)
                calls.push_back({behaviour.instance, hook});
        }
    };
    notify(machine.state, &StateBehaviour::OnStateExit);
    notify(&state, &StateBehaviour::OnStateEnter);

    // The fade starts from what is on screen, so that cutting into another fade causes no leap.
    Pose::Binding fading = machine.playhead.Binding();
    if (machine.fadeLeft > 0)
        std::ranges::transform(machine.fadingFrom, std::back_inserter(fading), &Pose::Held::channel);
    machine.state = &state;
    machine.playhead.SetClip(ClipOf(state), mPose, Object());
    machine.playhead.Jump(jump.progress);
    // The old clip's channels were taken before SetClip replaced it. The new clip's are added so
    // that those it alone drives also fade in from their present values.
    std::ranges::copy(machine.playhead.Binding(), std::back_inserter(fading));

    machine.fadeSeconds = jump.fadeSeconds;
    // With a fade of 0 nothing is left to fade, so ShowPose never divides by zero.
    machine.fadeLeft = jump.fadeSeconds;
    machine.fadingFrom.clear();
    for (const int channel : fading)
        mPose.Hold(channel, machine.fadingFrom);
}

void Animator::ShowPose()
{
    mPose.Begin();
    for (const Machine& machine : mMachines) {
        const std::optional<std::size_t> offset = machine.state->offsetParameter;
        machine.playhead.AddTo(mPose, offset ? mValues[*offset] : 0);
        // Blends before the next layer is added, so a fade does not touch the layers above. The
        // old values' share shrinks: with 0.1 of 0.4 seconds left it is 0.25.
        if (machine.fadeLeft > 0)
            mPose.BlendTowards(machine.fadingFrom, machine.fadeLeft / machine.fadeSeconds);
    }
    mPose.Write();
}

bool Animator::IsMoving(const Machine& machine, const AnimatorLayer& layer) const
{
    if (machine.fadeLeft > 0)
        return true;
    // A state timed by a parameter moves just when that parameter changes, and SetFloat wakes the
    // animator then.
    if (!machine.state->timeParameter) {
        const auto isAhead = [&machine](const AnimatorTransition& transition) {
            return !machine.playhead.HasReached(transition.exitTime);
        };
        // An exit time still ahead must keep the animator awake, even if the clip has finished,
        // because no setter would wake it at that moment.
        if (!machine.playhead.IsFinished() || std::ranges::any_of(machine.state->transitions, isAhead) ||
            std::ranges::any_of(layer.anyState, isAhead))
            return true;
    }
    // A transition may be open already, for example out of a state entered in this frame, and
    // needs another frame to be taken.
    return FindTransition(layer, machine) != nullptr;
}

} // namespace engine
