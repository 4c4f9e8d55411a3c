#pragma once

#include "engine/render/Material.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// The base of every component that is drawn. Its fields may be set at any time.
class Renderer : public Component {
public:
    Asset<Material> mMaterial;
    /// This renderer's own tint. An alpha below 1 fades even an opaque material.
    Color mColor;
    /// Added after lighting, as for a flash.
    Color mEmission = Color::Black();
    /// Among blended things, and among things on one canvas, a higher order draws later.
    int mSortingOrder = 0;
    /// Takes the place of the material's queue.
    std::optional<int> mQueue;

    /// `mMaterial`, or what is drawn with when that is unset.
    const Material& UsedMaterial() const { return mMaterial ? *mMaterial : *DefaultMaterial(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    virtual const Asset<Material>& DefaultMaterial() const { return Material::DefaultEffect(); }
    /// Once in each frame that is drawn, before any camera.
    virtual void Prepare() {}
    /// For each camera that sees it.
    virtual void Draw(DrawList& list) const = 0;
    /// Enabled, in a run that draws.
    bool CanBeSeen() const { return mListIndex >= 0; }

private:
    friend class RenderSystem;

    Ref<DrawSurface> mSurface;
    int mListIndex = -1;
};
BOOST_DESCRIBE_STRUCT(Renderer, (Component), (mMaterial, mColor, mEmission, mSortingOrder, mQueue))

} // namespace engine
