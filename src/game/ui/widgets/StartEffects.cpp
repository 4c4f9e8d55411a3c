/*
 * Small components that act on their own object when it starts or is enabled: they pick an
 * animator controller, play sounds, scale a light's range or set a sorting order.
 */
#include "game/ui/widgets/StartEffects.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/app/SoundManager.h"

namespace game {

REGISTER_COMPONENT(RandomAnimationControllerPicker)
REGISTER_COMPONENT(PlaySoundOnStart)
REGISTER_COMPONENT(SpotlightRangeScaler)
REGISTER_COMPONENT(MeshRendererOrder)

void RandomAnimationControllerPicker::SetRandom()
{
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator)
        return Log::Error("RandomAnimationPicker - No animator found");
    if (mAnimationControllers.empty())
        return;
    // The picked entry may be an empty asset, and then the animator keeps its controller.
    if (const Asset<AnimatorController>& controller = Random::Shared().Pick(mAnimationControllers))
        animator->SetController(controller);
}

void PlaySoundOnStart::OnStart()
{
    if (!mSound.empty())
        SoundManager::PlaySoundAndForget(mSound);
    if (!mEvent.empty())
        SoundManager::FireCustomEvent(mEvent);
}

void SpotlightRangeScaler::OnStart()
{
    // Multiplies in place, so a second run would scale again. A range of 10 under a world x scale
    // of -2 becomes 20.
    GetComponent<Light>()->mRange *= std::abs(Object().WorldScale().x);
}

void MeshRendererOrder::OnFieldsChanged()
{
    GetComponent<Renderer>()->mSortingOrder = Order;
}

} // namespace game
