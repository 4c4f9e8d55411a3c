/*
 * Reacts to animator states being entered or left, by destroying the animator's object, changing
 * the accessories of the plush above it, or setting a random parameter. All but the plain
 * destroyers act only while `mEnabled` is set.
 */
#include "game/playfield/avatar/StateBehaviours.h"

#include "game/playfield/avatar/AnimatorSynced.h"
#include "game/playfield/avatar/PlayerController.h"

namespace game {

REGISTER_STATE_BEHAVIOUR(DestroyOnEnterAnimation)
REGISTER_STATE_BEHAVIOUR(DestroyOnExitAnimation)
REGISTER_STATE_BEHAVIOUR(SpawnOnEnterAnimationPlayerController)
REGISTER_STATE_BEHAVIOUR(SpawnOnExitAnimationPlayerController)
REGISTER_STATE_BEHAVIOUR(DestroyOnEnterAnimationPlayerController)
REGISTER_STATE_BEHAVIOUR(DestroyOnExitAnimationPlayerController)
REGISTER_STATE_BEHAVIOUR(RandomAnimationParameter)

void DestroyOnEnterAnimation::OnStateEnter(Animator& animator)
{
    Destroy(animator.Object());
}

void DestroyOnExitAnimation::OnStateExit(Animator& animator)
{
    Destroy(animator.Object());
}

void AnimationStateMachineSyncDisabler::AddAccessory(const Animator& animator, int index) const
{
    // The search goes upwards because the animator may sit on an object below the plush. Without a
    // plush above it, nothing happens.
    const Ref<PlayerController> plush = animator.Object().GetComponentInParent<PlayerController>();
    if (mEnabled && plush)
        plush->AddAccessory(index);
}

void AnimationStateMachineSyncDisabler::RemoveAccessory(const Animator& animator, int index) const
{
    const Ref<PlayerController> plush = animator.Object().GetComponentInParent<PlayerController>();
    if (mEnabled && plush)
        plush->RemoveAccessory(index);
}

void RandomAnimationParameter::OnStateEnter(Animator& animator)
{
    if (!mEnabled)
        return;
    Random& random = Random::Shared();
    // The integer range leaves out its upper bound, hence the + 1: bounds 0 and 3 give a range of
    // 0 to 4, which yields 0, 1, 2 or 3. The casts drop fractions first.
    const float value = mUseNumbersAsInt ? float(random.Range(int(mRandomMin), int(mRandomMax) + 1))
                                         : random.Range(mRandomMin, mRandomMax);
    // Going through the synced animator gives its followers this same draw, as their own copies
    // are switched off.
    if (const Ref<AnimatorSynced> synced = animator.GetComponent<AnimatorSynced>())
        synced->SetFloat(mParameterName, value);
    else
        animator.SetFloat(mParameterName, value);
}

} // namespace game
