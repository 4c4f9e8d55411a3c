/*
 * Turns the world's cameras, lights, renderers and submitted triangles into one picture in the
 * frame's draw phase. Base cameras are drawn first, each followed by the cameras stacked on it,
 * and the overlay comes last. A view, whether of a camera or of the overlay, fills the one shared
 * draw list with the sky, the submissions and the renderers it shows, and hands it to the
 * pipeline. Submissions live for a single frame, while renderers stay in a list whose gaps must be
 * closed before the frame's Prepare calls.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// How far a mesh on an overlay may reach in front of the screen and behind it, in pixels.
constexpr float kOverlayDepth = 10000;

Vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

// A view without a camera is the overlay. Things on a canvas go by that canvas's place alone, so a
// camera's layer mask hides only what stands in the world.
bool Shows(const View& view, const DrawPlace& place, Layer layer)
{
    switch (place.space) {
    case DrawPlace::Space::Overlay:
        return !view.camera;
    case DrawPlace::Space::Camera:
        return view.camera == place.camera;
    case DrawPlace::Space::World:
        break;
    }
    return view.camera && view.camera->mLayers.Contains(layer);
}

// Begins with the studio lamp that turns with the camera, which stays where no visible sun
// replaces it. A later sun overwrites an earlier one, and point lights past the limit are left out
// in list order.
Lighting LightingOf(const Camera& camera, const std::vector<Light*>& lights, const Color& ambient)
{
    Lighting lighting = Lighting::Studio(camera.Object().Rotation());
    if (!camera.mOrthographic)
        lighting.shaded = Rgb(ambient);
    for (const Light* light : lights) {
        if (!camera.mLayers.Contains(light->Object().GetLayer()))
            continue;
        const Vec3 color = Rgb(light->mColor) * light->mIntensity;
        if (light->mKind == LightKind::Sun) {
            lighting.toSun = -light->Object().Forward();
            // The lit side is never darker than the shade: a sun channel of 0.2 over a shade of
            // 0.3 gives 0.3.
            lighting.sunlit = glm::max(color, lighting.shaded);
        } else if (lighting.pointCount < Lighting::kMaxPointLights && light->mRange > 0) {
            lighting.pointPlaces[lighting.pointCount] = {light->Object().Position(), light->mRange};
            lighting.pointColors[lighting.pointCount++] = color;
        }
    }
    return lighting;
}

} // namespace

RenderSystem::RenderSystem(World& world) : mDisplay(world.Get<Display>()), mDrawList(std::make_unique<DrawList>())
{
    world.On(FramePhase::Draw).Add(this, &RenderSystem::DrawFrame);
}

// Defined here because the header only declares DrawList and Pipeline, and their unique pointers
// need the whole types to delete them.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current()
{
    return World::Current().Get<RenderSystem>();
}

bool RenderSystem::CanDraw() const
{
    return mDisplay.CanDraw();
}

Vec2 RenderSystem::ScreenSize() const
{
    return mDisplay.Size();
}

const Light* RenderSystem::Sun() const
{
    // Searched from the back, since the last sun in the list is also the one that LightingOf lets
    // win.
    for (auto light = mLights.rbegin(); light != mLights.rend(); ++light) {
        if ((*light)->mKind == LightKind::Sun)
            return *light;
    }
    return nullptr;
}

std::optional<Vec3> RenderSystem::ToStudioLamp(const DrawPlace& place)
{
    switch (place.space) {
    case DrawPlace::Space::Overlay:
        return Lighting::Studio(kNoRotation).toSun;
    case DrawPlace::Space::Camera:
        return Lighting::Studio(place.camera ? place.camera->Object().Rotation() : kNoRotation).toSun;
    case DrawPlace::Space::World:
        break;
    }
    return std::nullopt;
}

std::vector<LoadedShader> RenderSystem::LoadedShaders() const
{
    return mPipeline ? mPipeline->GetShaders().Loaded() : std::vector<LoadedShader>();
}

void RenderSystem::Submit(const TriangleList& triangles, const Mat4& toWorld, const DrawPlace& place)
{
    if (mDisplay.IsDrawing())
        mSubmissions.push_back({&triangles, toWorld, place});
}

void RenderSystem::AddFeature(std::unique_ptr<RenderFeature> feature)
{
    feature->Create();
    mFeatures.push_back(std::move(feature));
}

void RenderSystem::Add(Renderer& renderer)
{
    renderer.mListIndex = int(mRenderers.size());
    mRenderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer)
{
    // The gap is closed before the next frame is drawn, so that things at an equal distance never change their turn.
    mRenderers[std::exchange(renderer.mListIndex, -1)] = nullptr;
}

void RenderSystem::CloseGaps()
{
    if (std::erase(mRenderers, nullptr) == 0)
        return;
    // Erasing keeps the order but shifts the slots: in A, null, C the index of C goes from 2 to 1.
    for (std::size_t i = 0; i < mRenderers.size(); ++i)
        mRenderers[i]->mListIndex = int(i);
}

void RenderSystem::DrawFrame()
{
    if (mDisplay.IsDrawing())
        Guarded("Drawing", [this] { DrawEverything(); });
    mSubmissions.clear();
    CloseGaps();
}

void RenderSystem::DrawEverything()
{
    if (!mPipeline)
        mPipeline = std::make_unique<gl::Pipeline>();
    OnCollect.Raise();
    // Handlers of OnCollect may have disabled renderers, and the loop below follows its pointers
    // without a test for null.
    CloseGaps();
    for (Renderer* renderer : mRenderers)
        renderer->Prepare();

    mPipeline->BeginFrame(ScreenSize(), quality);
    for (Camera* base : BaseCameras()) {
        DrawCamera(*base, *base);
        for (Camera* stacked : base->mStack) {
            // A stack may name cameras that are null, disabled or the base itself; these are
            // passed over.
            if (stacked && stacked != base && stacked->IsActiveAndEnabled())
                DrawCamera(*stacked, *base);
        }
    }
    DrawOverlay();
    mStats = mPipeline->EndFrame();
}

std::vector<Camera*> RenderSystem::BaseCameras() const
{
    // A camera in the stack of another enabled one is drawn along with that one, so it is no base
    // of its own.
    std::vector<Camera*> bases = mCameras;
    for (const Camera* camera : mCameras) {
        for (Camera* stacked : camera->mStack) {
            if (stacked != camera)
                std::erase(bases, stacked);
        }
    }
    // Those that draw into textures come first, since the others may show them.
    std::ranges::stable_sort(bases, {}, [](const Camera* base) { return std::pair(!base->mTarget, base->mDepth); });
    return bases;
}

void RenderSystem::DrawCamera(Camera& camera, const Camera& base)
{
    // Raised before ViewOf reads the camera, so that what a handler changes on it still counts in
    // this view.
    OnBeginCamera.Raise(camera);
    std::vector<RenderPass*> passes;
    for (const auto& feature : mFeatures)
        feature->AddRenderPasses(camera, passes);
    DrawView(ViewOf(camera, base), passes);
    OnEndCamera.Raise(camera);
}

View RenderSystem::ViewOf(const Camera& camera, const Camera& base) const
{
    // A stacked camera draws into its base's target and clears only the depth, which leaves the
    // picture below it standing.
    View view{.camera = &camera,
              .position = camera.Object().Position(),
              .rotation = camera.Object().Rotation(),
              .orthographic = camera.mOrthographic,
              .projection = camera.ProjectionMatrix(),
              .worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
              .target = base.mTarget.get(),
              .pixels = camera.PixelRect(),
              .clear = &camera == &base ? camera.mClear : CameraClear::Depth,
              .background = camera.mBackground,
              .blur = camera.mBlur,
              .settings = settings,
              .lighting = LightingOf(camera, mLights, settings.ambient)};
    view.settings.fog &= !camera.mOrthographic;
    return view;
}

void RenderSystem::DrawOverlay()
{
    const Vec2 size = ScreenSize();
    // One unit is one pixel, with the origin at the lower left and z growing away from the viewer.
    const Mat4 projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth);
    std::vector<RenderPass*> passes;
    for (const auto& feature : mFeatures)
        feature->AddOverlayPasses(passes);
    DrawView({.projection = projection, .worldToClip = projection, .pixels = {{0, 0}, size}}, passes);
}

void RenderSystem::DrawView(const View& view, const std::vector<RenderPass*>& passes)
{
    DrawList& list = *mDrawList;
    list.Begin(view);
    if (view.clear == CameraClear::Sky && view.settings.sky && !view.orthographic)
        DrawSky(list, *view.settings.sky);
    for (const Submission& submission : mSubmissions) {
        if (Shows(view, submission.place, submission.place.layer))
            list.AddTriangles(*submission.triangles, submission.toWorld, submission.place);
    }
    for (const Renderer* renderer : mRenderers) {
        // Remove leaves null in a slot until the gaps are closed.
        if (!renderer)
            continue;
        const DrawPlace place = renderer->mSurface ? renderer->mSurface->GetDrawPlace() : DrawPlace{};
        if (Shows(view, place, renderer->Object().GetLayer())) {
            list.SetRenderer(*renderer, place);
            renderer->Draw(list);
        }
    }
    list.Finish();
    mPipeline->Draw(list, passes);
}

} // namespace engine
