/*
 * Lists a renderer with the render system while it is enabled, and looks up the surface above it
 * anew when its parent changes.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine {

void Renderer::OnEnable()
{
    RenderSystem& system = Object().GetWorld().Get<RenderSystem>();
    if (!system.CanDraw())
        return;
    system.Add(*this);
    OnParentChanged();
}

void Renderer::OnDisable()
{
    // In a run that cannot draw the index stays -1.
    if (mListIndex >= 0)
        Object().GetWorld().Get<RenderSystem>().Remove(*this);
}

void Renderer::OnParentChanged()
{
    if (mListIndex >= 0)
        mSurface = Object().GetComponentInParent<DrawSurface>();
}

} // namespace engine
