/*
 * Sends trigger contacts and solid collisions through one method, which sets nothing when no
 * animator was given or found.
 */
#include "game/playfield/avatar/AnimationTriggerOnCollision.h"

namespace game {

REGISTER_COMPONENT(AnimationTriggerOnCollision)

void AnimationTriggerOnCollision::OnCreate()
{
    if (!mAnimator)
        mAnimator = GetComponent<Animator>();
}

void AnimationTriggerOnCollision::Fire()
{
    if (mAnimator)
        mAnimator->SetTrigger(mTriggerName);
}

} // namespace game
