#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Post-processing: darkens the corners of the main camera's picture toward `mColor`.
class Vignette final : public Renderer {
public:
    /// Where the darkening begins, from 0 at the middle to 1 at the sides.
    float mInner = 0.75f;

    Vignette() { mColor = Color::FromHex(0x140a28, 0.55f); }

private:
    const Asset<Material>& DefaultMaterial() const override;
    void Draw(DrawList& list) const override;
};
BOOST_DESCRIBE_STRUCT(Vignette, (Renderer), (mInner))

} // namespace engine
