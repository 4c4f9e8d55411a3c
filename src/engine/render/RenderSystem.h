#pragma once

#include "engine/render/Environment.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TriangleList.h"

namespace engine {

class Display;
class DrawList;
class Light;
class Renderer;
struct View;

namespace gl {
class Pipeline;
}

/// High smooths the edges of meshes.
enum class RenderQuality { Low, High };
BOOST_DESCRIBE_ENUM(RenderQuality, Low, High)

struct RenderStats {
    int draws = 0;
    int triangles = 0;
};
BOOST_DESCRIBE_STRUCT(RenderStats, (), (draws, triangles))

struct LoadedShader {
    std::string name;
    int id = 0;
};

/// Draws the world's cameras and then its overlays, once a frame. Where the display cannot draw it does nothing.
class RenderSystem final : public Tracked {
public:
    RenderSettings settings;
    RenderQuality quality = RenderQuality::Low;

    /// Raised as a frame begins to be drawn, and never otherwise: the moment to `Submit`.
    Event<> OnCollect;
    Event<Camera&> OnBeginCamera;
    Event<Camera&> OnEndCamera;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// That of the current world.
    static RenderSystem& Current();

    bool CanDraw() const;
    Vec2 ScreenSize() const;
    /// The enabled ones, oldest first.
    const std::vector<Camera*>& Cameras() const { return mCameras; }
    /// The sun that lights a camera which sees every layer: the newest one enabled, or null.
    const Light* Sun() const;
    /// The direction toward the lamp over the viewer's shoulder that lights the meshes of a canvas in this place, which
    /// no sun reaches. None for a place in the scene.
    static std::optional<Vec3> ToStudioLamp(const DrawPlace& place);
    /// Of the last frame that was drawn.
    const RenderStats& Stats() const { return mStats; }
    /// The programs that have been compiled so far.
    std::vector<LoadedShader> LoadedShaders() const;

    /// Draws the triangles in this frame, which they and their textures must outlast. Equal orders keep their turn.
    void Submit(const TriangleList& triangles, const Mat4& toWorld, const DrawPlace& place);
    /// Calls its `Create`, and keeps it for the life of the world.
    void AddFeature(std::unique_ptr<RenderFeature> feature);

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    struct Submission {
        const TriangleList* triangles;
        Mat4 toWorld;
        DrawPlace place;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void CloseGaps();

    void DrawFrame();
    void DrawEverything();
    std::vector<Camera*> BaseCameras() const;
    void DrawCamera(Camera& camera, const Camera& base);
    View ViewOf(const Camera& camera, const Camera& base) const;
    void DrawOverlay();
    void DrawView(const View& view, const std::vector<RenderPass*>& passes);

    const Display& mDisplay;
    std::vector<Camera*> mCameras;
    std::vector<Light*> mLights;
    std::vector<Renderer*> mRenderers;
    std::vector<Submission> mSubmissions;
    std::vector<std::unique_ptr<RenderFeature>> mFeatures;
    std::unique_ptr<DrawList> mDrawList;
    std::unique_ptr<gl::Pipeline> mPipeline;
    RenderStats mStats;
};

} // namespace engine
