#pragma once

#include "engine/render/RenderPass.h"
#include "game/Prelude.h"

namespace game {

/// The pass by which a material's meshes shade the faces below them.
inline constexpr std::string_view kHairShadowMaskTag = "HairShadowMask";

/// Before a camera's opaque meshes, draws the fringes into the texture by which faces are shaded under them.
class RenderFrontHairShadowMaskFeature final : public RenderFeature {
public:
    void Create() override { renderFrontHairMaskPass.renderPassEvent = RenderPassEvent::BeforeOpaques; }
    void AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes) override;
    /// The plush toys of the menus stand on canvases.
    void AddOverlayPasses(std::vector<RenderPass*>& passes) override { passes.push_back(&renderFrontHairMaskPass); }

private:
    class RenderFrontHairShadowMaskPass final : public RenderPass {
        void Configure(PassContext& context) override;
        void Execute(PassContext& context) override;
        void FrameCleanup(PassContext& context) override;
    };

    RenderFrontHairShadowMaskPass renderFrontHairMaskPass;
};

/// Draws the outline of every mesh whose material has one.
class RenderOutlineFeature final : public RenderFeature {
public:
    struct Setting {
        RenderPassEvent renderPassEvent = RenderPassEvent::AfterOpaques;
    };

    Setting featureSetting;

    void Create() override { renderOutlinePass.renderPassEvent = featureSetting.renderPassEvent; }
    void AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes) override;
    /// The plush toys of the menus stand on canvases.
    void AddOverlayPasses(std::vector<RenderPass*>& passes) override { passes.push_back(&renderOutlinePass); }

private:
    class RenderOutlinePass final : public RenderPass {
        void Execute(PassContext& context) override;
    };

    RenderOutlinePass renderOutlinePass;
};

/// Gives every camera of the world both passes.
void AddRenderFeatures(World& world);

} // namespace game
