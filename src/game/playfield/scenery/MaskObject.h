#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// Keeps its renderer late enough in the drawing order for masks to hide it.
class MaskObject final : public Component {
public:
    int m_DefaultQueue = 3002;
    int m_QueueFudge = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Renderer> mRenderer;
};
BOOST_DESCRIBE_STRUCT(MaskObject, (Component), (m_DefaultQueue, m_QueueFudge))

} // namespace game
