/*
 * Adds each geometry of the built mesh at the object's world matrix, or nothing without a mesh or
 * while batched.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Draw(DrawList& list) const
{
    if (!mMesh || mBatched)
        return;
    for (const Geometry& geometry : mMesh->Built())
        list.AddMesh(geometry, Object().WorldMatrix());
}

} // namespace engine
