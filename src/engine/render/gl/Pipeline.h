#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Shaders.h"

#include <set>

namespace engine::gl {

/// Turns sorted draw lists into OpenGL calls.
class Pipeline final : private PassContext {
public:
    void BeginFrame(glm::ivec2 screenSize, RenderQuality quality);
    void Draw(const DrawList& list, const std::vector<RenderPass*>& passes);
    RenderStats EndFrame();
    const Shaders& GetShaders() const { return mShaders; }

private:
    /// A pass's named texture. Its memory is kept from one use to the next.
    struct Temporary {
        Target target;
        Color clear;
        bool isDrawn = false;
    };

    void UseTemporaryTarget(std::string_view name, const Color& clear) override;
    void ReleaseTemporaryTarget(std::string_view name) override;
    void SetKeyword(std::string_view keyword, bool on) override;
    void DrawRenderers(std::string_view passTag, QueueRange range) override;
    void RunPasses(const std::vector<RenderPass*>& passes, RenderPassEvent event);
    void EnterTemporary(Temporary& temporary);
    const Temporary* HairShadowMask() const;

    /// Those of the list, all at once, so that they can be decoded side by side.
    void UploadPictures();
    void Enter(const Target& target, const Rect& pixels);
    void Clear(const std::optional<Color>& color);
    void DrawScene(const std::vector<RenderPass*>& passes);
    void DrawSurfaces();
    void BlurScene();
    void Cover(const Target& source, unsigned options, Vec2 step = {});
    void Resolve();

    void DrawItems(DrawStage stage);
    void DrawOne(const DrawItem& item);
    void DrawFlat(const DrawItem& item);
    void DrawMesh(const DrawItem& item);
    void DrawOutline(const DrawItem& item);
    void DrawNearness(const DrawItem& item);
    Program& UseShader(ShaderKind kind, unsigned options, const DrawItem& item);
    unsigned SurfaceOptions(const DrawItem& item, bool solid);
    void SetLighting(Program& program, const Lighting& lighting);

    Device mDevice;
    Shaders mShaders;
    Target mWindow;
    Target mMultisampled;
    Target mResolved;
    std::array<Target, 2> mBlurTargets;
    /// The window, or on High the multisampled target until it is resolved.
    const Target* mScreen = &mWindow;
    const Target* mEntered = nullptr;

    const DrawList* mList = nullptr;
    const Target* mSceneTarget = nullptr;
    Rect mScenePixels;

    std::map<std::string, Temporary, std::less<>> mTemporaries;
    Temporary* mPassTarget = nullptr;
    /// Asked for by a pass of this view, and drawn in the surfaces' turn, each outline just after its mesh.
    std::optional<QueueRange> mSurfaceOutlines;
    std::set<std::string, std::less<>> mKeywords;
};

} // namespace engine::gl
