#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While enabled, keeps pairs of layers from having contacts: `ignore: {projectile: [projectile, player]}`.
class LayerMatrix final : public Component {
public:
    std::map<std::string, LayerMask> mIgnore;

private:
    void OnEnable() override { SetPairsMeet(false); }
    void OnDisable() override { SetPairsMeet(true); }

    void SetPairsMeet(bool meet);
};
BOOST_DESCRIBE_STRUCT(LayerMatrix, (Component), (mIgnore))

} // namespace engine
