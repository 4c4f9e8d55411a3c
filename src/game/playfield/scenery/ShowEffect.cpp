/*
 * Puts a temporary, activated copy of a template into the world and schedules its destruction, so
 * callers need not remove it themselves.
 */
#include "game/playfield/scenery/ShowEffect.h"

#include "game/ui/rendering/ShaderUtility.h"

namespace game {

Ref<SceneObject> ShowEffect(const SceneObject* effect, const Vec3& position, const Quat& rotation, float seconds)
{
    if (!effect)
        return nullptr;
    const Ref<SceneObject> copy = Instantiate(effect, position, rotation);
    copy->SetActive(true);
    ShaderUtility::FixShaders(copy);
    Destroy(copy, seconds);
    return copy;
}

} // namespace game
