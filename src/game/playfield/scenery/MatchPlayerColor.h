#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// Makes some renderers glow in a seat's colour.
class MatchPlayerColor final : public Component {
public:
    std::vector<Ref<Renderer>> Meshes;

    void SetToPlayerColor(Color color);
};
BOOST_DESCRIBE_STRUCT(MatchPlayerColor, (Component), (Meshes))

} // namespace game
