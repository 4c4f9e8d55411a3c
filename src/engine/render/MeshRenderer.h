/*
 * Declares a renderer for one mesh that falls back on the shared toon material.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    Asset<Mesh> mMesh;

private:
    friend class StaticBatch;

    const Asset<Material>& DefaultMaterial() const override { return Material::DefaultToon(); }
    void Draw(DrawList& list) const override;

    // While true, `Draw` adds nothing; `StaticBatch` reaches it as a friend.
    bool mBatched = false;
};
BOOST_DESCRIBE_STRUCT(MeshRenderer, (Renderer), (mMesh))

} // namespace engine
