#include "game/playfield/paths/WaypointNode.h"

#include "game/app/SoundManager.h"
#include "game/playfield/paths/PlayerAreaTarget.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/ui/rendering/ShaderUtility.h"

namespace game {

REGISTER_COMPONENT(WaypointNode)

void WaypointNode::PerformWaypointAction()
{
    if (NodeAction == game::NodeAction::RangedAtk && ActionObject)
        ThrowAtPlayers();
    // The menu's backdrop has no registry.
    if (const Ref<TargetManager> registry = TargetManager::Instance; registry && NodeEffect != NodeEffects::None)
        actEffect = ShowEffect(registry->TemplateOf(NodeEffect), Object().Position(), kNoRotation, EffectDuration);
    ActivateSound();
}

void WaypointNode::ActivateSound()
{
    if (!NodeSound.empty())
        SoundManager::FireCustomEvent(NodeSound);
}

void WaypointNode::ThrowAtPlayers()
{
    const Ref<SceneObject> thrown = Instantiate(ActionObject.Get(), Object().Position() + ActionObjOffset, kNoRotation);
    // It goes with the level, so that nothing is still in the air during the results.
    Object().GetWorld().MoveToScene(*thrown, Object().GetScene());
    thrown->LookAt(FindPlayerAreaTarget()->Position());
    thrown->SetActive(true);
    ShaderUtility::FixShaders(thrown);
}

} // namespace game
