/*
 * Passes what the setters ask to the followers through Apply, which acts at once when the delay is
 * 0 and otherwise starts a sequence that waits before each follower; the leader changes without
 * waiting in both cases. Bools, ints and triggers travel as floats through SetParameter, which
 * leaves out followers that lack the parameter. The followers' sync-disabler behaviours are
 * switched off when this component is enabled, when a follower joins and when the controller
 * changes.
 */
#include "game/playfield/avatar/AnimatorSynced.h"

#include "game/playfield/avatar/StateBehaviours.h"

namespace game {

using ParameterType = AnimatorParameter::Type;

REGISTER_COMPONENT(AnimatorSynced)

void AnimatorSynced::OnCreate()
{
    if (!mMyAnimator)
        mMyAnimator = GetComponent<Animator>();
}

void AnimatorSynced::OnEnable()
{
    DisableFollowerBehaviours();
}

// With a delay, followers are stopped here and started again one by one, so that their animations
// run behind the leader's from the beginning.
void AnimatorSynced::OnStart()
{
    if (mSyncDelay == 0)
        return;
    for (const Ref<Animator>& follower : Followers())
        follower->SetEnabled(false);
    const Change enable = [](Animator& follower) { follower.SetEnabled(true); };
    StartSequence(Stagger(Followers(), enable, mSyncDelay));
}

void AnimatorSynced::SetSpeed(float speed)
{
    Apply(
        Followers(), [speed](Animator& animator) { animator.SetSpeed(speed); }, 0);
}

void AnimatorSynced::SetRuntimeAnimatorController(const Asset<AnimatorController>& controller,
                                                  const std::shared_ptr<ClipOverrides>& overrides)
{
    // Holds references to the arguments, which works only because the delay of 0 makes Apply run
    // it before this method returns.
    const auto change = [&](Animator& animator) {
        animator.SetController(controller);
        animator.SetOverrides(overrides);
    };
    Apply(Followers(), change, 0);
    // Another controller brings fresh copies of its behaviours.
    DisableFollowerBehaviours();
}

void AnimatorSynced::Play(const std::string& aStateName, Delay aOverrideSyncDelay)
{
    Apply(
        Followers(), [aStateName](Animator& animator) { animator.Play(aStateName); }, aOverrideSyncDelay);
}

void AnimatorSynced::SetBool(const std::string& aName, bool aValue, Delay aOverrideSyncDelay)
{
    SetParameter(aName, ParameterType::Bool, aValue ? 1 : 0, aOverrideSyncDelay);
}

void AnimatorSynced::SetInt(const std::string& aName, int aValue, Delay aOverrideSyncDelay)
{
    SetParameter(aName, ParameterType::Int, float(aValue), aOverrideSyncDelay);
}

void AnimatorSynced::SetFloat(const std::string& aName, float aValue, Delay aOverrideSyncDelay)
{
    SetParameter(aName, ParameterType::Float, aValue, aOverrideSyncDelay);
}

void AnimatorSynced::SetTrigger(const std::string& aName, Delay aOverrideSyncDelay)
{
    SetParameter(aName, ParameterType::Trigger, 1, aOverrideSyncDelay);
}

void AnimatorSynced::ResetTrigger(const std::string& aName)
{
    SetParameter(aName, ParameterType::Trigger, 0, 0);
}

void AnimatorSynced::AddAnimatorToSync(Animator& aAnimator)
{
    mAnimatorsToSync.emplace_back(&aAnimator);
    DisableFollowerBehaviours();
    // Bools and ints are copied as floats too. A parameter that the newcomer lacks, or has under
    // another type, is skipped.
    for (const AnimatorParameter& parameter : mMyAnimator->Parameters()) {
        if (parameter.type != ParameterType::Trigger && aAnimator.HasParameter(parameter.name, parameter.type))
            aAnimator.SetFloat(parameter.name, mMyAnimator->GetFloat(parameter.name));
    }
}

void AnimatorSynced::RemoveAnimatorToSync(const Animator* aAnimator)
{
    // Destroyed followers go too, so a null argument, as from a cosmetic without an animator, only
    // tidies the list.
    std::erase_if(mAnimatorsToSync,
                  [aAnimator](const Ref<Animator>& follower) { return !follower || follower.Get() == aAnimator; });
}

AnimatorSynced::Animators AnimatorSynced::Followers() const
{
    Animators living = mAnimatorsToSync;
    std::erase_if(living, [](const Ref<Animator>& follower) { return !follower; });
    return living;
}

AnimatorSynced::Animators AnimatorSynced::FollowersWith(std::string_view name, ParameterType type) const
{
    Animators found = Followers();
    std::erase_if(found, [&](const Ref<Animator>& follower) { return !follower->HasParameter(name, type); });
    return found;
}

void AnimatorSynced::SetParameter(const std::string& name, ParameterType type, float value, Delay delay)
{
    Apply(
        FollowersWith(name, type), [name, value](Animator& animator) { animator.SetFloat(name, value); }, delay);
}

// An override of 0 beats a nonzero mSyncDelay, because value_or falls back only when no delay was
// given.
void AnimatorSynced::Apply(Animators followers, const Change& change, Delay delay)
{
    if (const float frames = delay.value_or(mSyncDelay); frames != 0) {
        StartSequence(Stagger(std::move(followers), change, frames));
    } else {
        for (const Ref<Animator>& follower : followers)
            change(*follower);
    }
    change(*mMyAnimator);
}

// Takes its arguments by value, since the sequence goes on after its caller has returned. The wait
// comes before each follower: 6 frames at an m_FPSBase of 60 reach the first after 0.1 seconds and
// the second after 0.2.
Sequence AnimatorSynced::Stagger(Animators followers, Change change, float frames)
{
    for (const Ref<Animator>& follower : followers) {
        co_await Seconds(double(frames) / m_FPSBase);
        // The follower may have been destroyed during the wait.
        if (follower)
            change(*follower);
    }
}

void AnimatorSynced::DisableFollowerBehaviours()
{
    for (const Ref<Animator>& follower : Followers()) {
        for (AnimationStateMachineSyncDisabler* behaviour :
             follower->GetBehaviours<AnimationStateMachineSyncDisabler>())
            behaviour->mEnabled = false;
    }
}

} // namespace game
