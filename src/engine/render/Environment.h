#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// The air of the scene. Orthographic cameras and whatever stands on a canvas ignore the fog and the ambient colour.
struct RenderSettings {
    bool fog = true;
    Color fogColor = Color::FromHex(0x4a2c6c);
    float fogStart = 12;
    float fogEnd = 60;
    /// The light on the shaded side.
    Color ambient = Color::FromHex(0xb4a8cc);
    Asset<Material> sky;
};
BOOST_DESCRIBE_STRUCT(RenderSettings, (), (fog, fogColor, fogStart, fogEnd, ambient, sky))

/// Gives the `RenderSystem` its settings when enabled.
class Environment final : public Component {
public:
    RenderSettings mSettings;

private:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Environment, (Component), (mSettings))

} // namespace engine
