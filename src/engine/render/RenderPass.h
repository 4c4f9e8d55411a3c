#pragma once

#include "engine/render/Material.h"

namespace engine {

class Camera;

enum class RenderPassEvent { BeforeOpaques, AfterOpaques, AfterTransparents };
BOOST_DESCRIBE_ENUM(RenderPassEvent, BeforeOpaques, AfterOpaques, AfterTransparents)

enum class QueueRange { Opaque, All };

/// What a pass can do while one camera draws.
class PassContext {
public:
    virtual ~PassContext() = default;

    /// Sends this pass's drawing to a one-channel, 16-bit, unfiltered texture of the screen's size with no depth
    /// buffer, which shaders read under that name. It costs nothing while nothing is drawn into it.
    virtual void UseTemporaryTarget(std::string_view name, const Color& clear) = 0;
    virtual void ReleaseTemporaryTarget(std::string_view name) = 0;
    virtual void SetKeyword(std::string_view keyword, bool on) = 0;
    /// Draws the visible meshes whose material has the pass: "Outline" as their outlines, any other as their nearness.
    /// Meshes have outlines only where a pass draws them; those on canvases get theirs in the canvas's turn, each just
    /// after its mesh, so that what stands in front on the canvas still covers it.
    virtual void DrawRenderers(std::string_view passTag, QueueRange range) = 0;
};

/// An extra step in the drawing of a camera.
class RenderPass {
public:
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterOpaques;

    virtual ~RenderPass() = default;
    virtual void Configure(PassContext&) {}
    virtual void Execute(PassContext& context) = 0;
    /// When the camera is done.
    virtual void FrameCleanup(PassContext&) {}
};

/// Owns passes and chooses the cameras that get them. See `RenderSystem::AddFeature`.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    virtual void Create() = 0;
    virtual void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) = 0;
    /// For the overlay, which has no scene: its passes run, in the order of their events, before its canvases are
    /// drawn.
    virtual void AddOverlayPasses(std::vector<RenderPass*>&) {}
};

} // namespace engine
