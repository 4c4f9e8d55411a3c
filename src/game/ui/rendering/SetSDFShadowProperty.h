#pragma once

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

/// Tells a face's material from which side the light comes, as "_LdotFL".
class SetSDFShadowProperty final : public Component {
public:
    Asset<Material> material;
    /// When unset, the lamp of the canvas that the face stands on, or else the scene's sun.
    OptionalRef<Light> mainLight;
    /// The face's directions in this object's space.
    Vec3 forward = kForward;
    Vec3 left = -kRight;

private:
    void OnLateUpdate() override;
    std::optional<Vec3> ToLight() const;
};
BOOST_DESCRIBE_STRUCT(SetSDFShadowProperty, (Component), (material, mainLight, forward, left))

} // namespace game
