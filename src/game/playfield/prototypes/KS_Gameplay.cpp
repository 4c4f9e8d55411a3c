/*
 * Keeps a shooting range filled: targets join the runtime set when enabled and leave it when
 * killed, and an empty set brings the next batch.
 */
#include "game/playfield/prototypes/KS_Gameplay.h"

namespace game {

REGISTER_COMPONENT(KS_Gameplay)

void StandUpTarget(const SceneObject& original, const std::vector<Ref<SceneObject>>& stands, int index)
{
    Random& random = Random::Shared();
    const std::array places{random.Range(-0.4f, -0.3f), random.Range(-0.05f, 0.05f), random.Range(0.3f, 0.4f)};
    // More targets than stands wrap around: with 3 stands, index 4 goes to stand 1.
    SceneObject& stand = *stands[index % stands.size()];
    const Vec3 position{random.Pick(places), stand.Position().y, stand.Position().z};
    Instantiate(&original, position, original.LocalRotation(), &stand)->SetActive(true);
}

void KS_Gameplay::Validate() const
{
    if (targetGOs.empty() || standsTransform.empty() || !runtimeSet)
        throw DataError("the game needs targets, stands and a runtime set");
}

void KS_Gameplay::OnUpdate()
{
    // The targets must use this same set, or it stays empty and every frame loads another batch.
    if (runtimeSet->Items.empty())
        LoadTarget(numOfTargetsToLoad);
}

void KS_Gameplay::LoadTarget(int num)
{
    for (int index = 0; index < num; ++index)
        StandUpTarget(*Random::Shared().Pick(targetGOs), standsTransform, index);
}

} // namespace game
