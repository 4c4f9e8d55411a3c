/*
 * Builds the scale tweens that open and close a dialog, each lasting 0.4 seconds.
 */
#include "game/ui/widgets/DialogTweens.h"

#include "engine/animation/ObjectTweens.h"
#include "game/ui/widgets/BF_AnimationCurves.h"

namespace game {
namespace {

constexpr float kSeconds = 0.4f;
constexpr float kShrinkOvershoot = 1.2f;

} // namespace

Tween GrowDialog(SceneObject& dialog, float fromScale)
{
    // Scaled before it is activated, so it never appears at its old size.
    dialog.SetLocalScale(Vec3(fromScale));
    dialog.SetActive(true);
    return TweenScale(dialog, 1, kSeconds).Ease(BF_AnimationCurves::growIn);
}

// Leaves the dialog active at scale zero.
Tween ShrinkDialog(SceneObject& dialog)
{
    return TweenScale(dialog, 0, kSeconds).Ease(Ease::InBack, kShrinkOvershoot);
}

} // namespace game
