#pragma once

#include "game/playfield/prototypes/Target.h"

namespace game {

/// Stands up new targets whenever the last one has fallen.
class KS_Gameplay final : public Component {
public:
    int numOfTargetsToLoad = 1;
    std::vector<Ref<SceneObject>> targetGOs;
    std::vector<Ref<SceneObject>> standsTransform;
    Asset<TargetRuntimeSet> runtimeSet;

    void LoadTarget(int num);
    void Validate() const override;

private:
    void OnStart() override { LoadTarget(numOfTargetsToLoad); }
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(KS_Gameplay, (Component), (numOfTargetsToLoad, targetGOs, standsTransform, runtimeSet))

/// Puts the round's target of that index on its stand: on the left, in the middle or on the right, by chance.
void StandUpTarget(const SceneObject& original, const std::vector<Ref<SceneObject>>& stands, int index);

} // namespace game
