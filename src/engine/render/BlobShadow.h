#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A soft dark oval lying flat under its object.
class BlobShadow final : public Renderer {
public:
    /// Along the ground's x and z.
    Vec2 mSize{1};
    float mOpacity = 0.45f;
    /// The object in whose xz plane it lies, shrinking as its own object rises. Unset, it lies in its own.
    OptionalRef<SceneObject> mGround;

private:
    const Asset<Material>& DefaultMaterial() const override;
    void Draw(DrawList& list) const override;
};
BOOST_DESCRIBE_STRUCT(BlobShadow, (Renderer), (mSize, mOpacity, mGround))

} // namespace engine
