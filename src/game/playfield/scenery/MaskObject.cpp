/*
 * Sets the renderer's queue at the start and again each frame, so later changes take effect.
 */
#include "game/playfield/scenery/MaskObject.h"

namespace game {

REGISTER_COMPONENT(MaskObject)

void MaskObject::OnStart()
{
    mRenderer = GetComponent<Renderer>();
    OnUpdate();
}

void MaskObject::OnUpdate()
{
    if (mRenderer)
        mRenderer->mQueue = m_DefaultQueue + m_QueueFudge;
}

} // namespace game
