/*
 * Lets a kill effect go on drawing a beaten target by moving its look onto the hinge.
 */
#include "game/playfield/targets/ToppleEffect.h"

namespace game {

REGISTER_COMPONENT(ToppleEffect)

void ToppleEffect::TakeLookOf(SceneObject& target)
{
    // The look keeps only its local transform, so the effect itself takes on the target's world
    // scale.
    Object().SetLocalScale(target.WorldScale());
    if (const Ref<SceneObject> look = target.FindChild("Look"); look && target.IsActiveInHierarchy())
        look->SetParent(mHinge, Keep::LocalTransform);
}

} // namespace game
