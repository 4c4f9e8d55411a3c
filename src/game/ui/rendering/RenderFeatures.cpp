/*
 * Two render features, each of which queues the one pass it owns, and the function that registers
 * both with a world's renderer. The mask pass works in three steps: Configure sets up a temporary
 * target and a keyword, Execute draws into the target, and FrameCleanup undoes both.
 */
#include "game/ui/rendering/RenderFeatures.h"

#include "engine/render/RenderSystem.h"

namespace game {
namespace {

constexpr std::string_view kMaskTexture = "_HairShadowMask";
constexpr std::string_view kMaskKeyword = "_HAIRSHADOWMASK";

} // namespace

void RenderFrontHairShadowMaskFeature::AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes)
{
    // The list receives a pointer to a member, so the feature has to outlive the list's use.
    passes.push_back(&renderFrontHairMaskPass);
}

void RenderFrontHairShadowMaskFeature::RenderFrontHairShadowMaskPass::Configure(PassContext& context)
{
    context.UseTemporaryTarget(kMaskTexture, Color::Black());
    context.SetKeyword(kMaskKeyword, true);
}

void RenderFrontHairShadowMaskFeature::RenderFrontHairShadowMaskPass::Execute(PassContext& context)
{
    context.DrawRenderers(kHairShadowMaskTag, QueueRange::Opaque);
}

// Undoes Configure under the same two names; a resource added there needs its release here.
void RenderFrontHairShadowMaskFeature::RenderFrontHairShadowMaskPass::FrameCleanup(PassContext& context)
{
    context.ReleaseTemporaryTarget(kMaskTexture);
    context.SetKeyword(kMaskKeyword, false);
}

void RenderOutlineFeature::AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes)
{
    passes.push_back(&renderOutlinePass);
}

void RenderOutlineFeature::RenderOutlinePass::Execute(PassContext& context)
{
    context.DrawRenderers(Material::kOutlinePass, QueueRange::All);
}

void AddRenderFeatures(World& world)
{
    RenderSystem& render = world.Get<RenderSystem>();
    render.AddFeature(std::make_unique<RenderFrontHairShadowMaskFeature>());
    render.AddFeature(std::make_unique<RenderOutlineFeature>());
}

} // namespace game
