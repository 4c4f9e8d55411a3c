/*
 * Answers what drawing asks of a material: its queue, its passes and its run-time vectors. The
 * defaults are single shared instances, so a vector set on one reaches everything that uses it.
 */
#include "engine/render/Material.h"

namespace engine {

REGISTER_ASSET(Material)

const Asset<Material>& Material::DefaultToon()
{
    static const Asset<Material> material = std::make_shared<Material>();
    return material;
}

const Asset<Material>& Material::DefaultEffect()
{
    static const Asset<Material> material = [] {
        auto effect = std::make_shared<Material>();
        effect->shading = Shading::Unlit;
        effect->blend = Blend::Transparent;
        effect->fog = 0;
        return effect;
    }();
    return material;
}

int Material::Queue() const
{
    if (queue)
        return *queue;
    // A mask is sorted by its shading whatever its blend; additive materials join the transparent
    // queue.
    if (shading == Shading::Mask)
        return RenderQueue::kMask;
    return blend == Blend::Opaque ? RenderQueue::kOpaque : RenderQueue::kTransparent;
}

bool Material::HasPass(std::string_view tag) const
{
    // Only the width decides on the outline pass; listing "Outline" in `passes` has no effect.
    return tag == kOutlinePass ? outline > 0 : std::ranges::find(passes, tag) != passes.end();
}

void Material::SetVector(std::string_view name, const Vec4& value) const
{
    // The map is mutable, so this works through a shared const material.
    mVectors[std::string(name)] = value;
}

Vec4 Material::GetVector(std::string_view name) const
{
    const auto found = mVectors.find(name);
    return found == mVectors.end() ? Vec4(0) : found->second;
}

void Material::Validate() const
{
    if (shading == Shading::Sky && gradient.size() < 2)
        throw DataError("a sky needs a gradient of two colours or more");
}

} // namespace engine
