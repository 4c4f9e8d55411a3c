#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

inline constexpr const char* kBonePrefix = "skel_";

/// Makes each object of the model whose name has the prefix follow the rig's first object of the same name.
void BindBones(SceneObject& model, SceneObject& rig, std::string_view prefix = kBonePrefix);

/// Of the parts under the model's "geo_" child that are tagged with a hide flag, shows exactly those not listed.
void HideCoveredParts(SceneObject& model, const std::vector<BFM_Enums::PlayerHideFlag>& covered);

/// Binds loose cosmetics to a rig as the scene starts.
class AutoConstraints final : public Component {
public:
    Ref<SceneObject> m_Parent;
    std::vector<Ref<SceneObject>> m_Constrained;
    std::string m_Prefix = kBonePrefix;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AutoConstraints, (Component), (m_Parent, m_Constrained, m_Prefix))

} // namespace game
