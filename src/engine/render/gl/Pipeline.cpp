/*
 * Takes a frame from `BeginFrame` through a `Draw` for each list to `EndFrame`. `Draw` uploads
 * what the list needs, draws the camera's scene with its passes, blurs it if asked, and puts the
 * surfaces on top at full size. `mScreen` is the multisampled target at high quality until
 * `Resolve` moves its picture to the window, and the window from then on. Targets are changed
 * through `Enter`, which records the current one in `mEntered` for `SurfaceOptions`.
 */
#include "engine/render/gl/Pipeline.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// A blurred camera draws this many rows, whatever the screen has.
constexpr float kBlurRows = 180;

Rect Whole(const Target& target)
{
    return {{0, 0}, target.size};
}

} // namespace

void Pipeline::BeginFrame(glm::ivec2 screenSize, RenderQuality quality)
{
    mDevice.stats = {};
    mWindow.size = screenSize;
    mScreen = &mWindow;
    if (quality == RenderQuality::High) {
        mMultisampled.Prepare(screenSize, Target::Format::Multisampled);
        mResolved.Prepare(screenSize, Target::Format::Color);
        mScreen = &mMultisampled;
    } else {
        // An empty target has size zero, so `Prepare` makes a new one when the quality goes back
        // to high.
        mMultisampled = {};
        mResolved = {};
    }
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Colours are already multiplied by their alpha, so the source is taken whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enter(*mScreen, Whole(*mScreen));
    Clear(Color::Black());
}

void Pipeline::Draw(const DrawList& list, const std::vector<RenderPass*>& passes)
{
    mList = &list;
    const View& view = list.GetView();
    const auto isMesh = [](const DrawItem& item) { return item.geometry != nullptr; };
    // Widgets have soft edges of their own, so an overlay with no mesh on it is spared the cost of multisampling.
    if (!view.camera && std::ranges::none_of(list.Items(DrawStage::Surface), isMesh))
        Resolve();
    UploadPictures();
    mDevice.UploadStream(list.Vertices(), list.Indices());

    const Target& output = view.target ? mDevice.TargetOf(*view.target) : *mScreen;
    const bool blurred = view.blur > 0;
    if (blurred) {
        // A view of 1920 by 1080 is drawn at 320 by 180. One with fewer than 180 rows keeps its
        // size, and rounding up leaves no side at zero.
        const glm::ivec2 size = glm::ceil(view.pixels.size * std::min(kBlurRows / view.pixels.size.y, 1.0f));
        // `Prepare` may leave another framebuffer bound, so this comes before any `Enter`.
        mBlurTargets[0].Prepare(size, Target::Format::ColorAndDepth);
        mBlurTargets[1].Prepare(size, Target::Format::Color);
    }
    mSceneTarget = blurred ? &mBlurTargets[0] : &output;
    mScenePixels = blurred ? Whole(*mSceneTarget) : view.pixels;
    // Outlines asked for by the last list's passes must not carry over to this one.
    mSurfaceOutlines.reset();
    if (view.camera) {
        DrawScene(passes);
    } else {
        for (const RenderPassEvent event :
             {RenderPassEvent::BeforeOpaques, RenderPassEvent::AfterOpaques, RenderPassEvent::AfterTransparents})
            RunPasses(passes, event);
    }
    if (blurred)
        BlurScene();

    Enter(output, view.pixels);
    if (blurred) {
        // Such a camera keeps the picture beneath it, so its blurred scene, cleared to
        // transparent, is blended over it. `Enter` turns blending off, so this has to follow it.
        if (view.clear == CameraClear::Depth)
            glEnable(GL_BLEND);
        Cover(mBlurTargets[0], 0);
    }
    DrawSurfaces();
    // Cleanup waits for the surfaces, whose faces may still read a mask that a pass has drawn.
    for (RenderPass* pass : passes)
        pass->FrameCleanup(*this);
}

RenderStats Pipeline::EndFrame()
{
    Resolve();
    Enter(mWindow, Whole(mWindow));
    return mDevice.stats;
}

// Gathers the pictures of all stages first, so that `Upload` can decode the new ones side by side
// rather than one at a time.
void Pipeline::UploadPictures()
{
    std::vector<const Texture*> pictures;
    for (const DrawStage stage : {DrawStage::Opaque, DrawStage::Sky, DrawStage::Blended, DrawStage::Surface}) {
        for (const DrawItem& item : mList->Items(stage)) {
            // As `DrawFlat` and `SurfaceOptions` bind them.
            const bool patterned = item.geometry && !item.texture && item.material->texture;
            pictures.push_back(patterned ? item.material->texture->texture.get() : item.texture);
        }
    }
    std::erase(pictures, nullptr);
    mDevice.Upload(std::move(pictures));
}

// Clears ignore the viewport, so the scissor keeps them inside a rectangle smaller than the
// target. Blending is left off for `Cover`, which does not set it.
void Pipeline::Enter(const Target& target, const Rect& pixels)
{
    mEntered = &target;
    const glm::ivec4 box(pixels.min, pixels.size);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(box.x, box.y, box.z, box.w);
    glScissor(box.x, box.y, box.z, box.w);
    (pixels == Whole(target) ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Pipeline::Clear(const std::optional<Color>& color)
{
    // Clearing obeys the depth mask, which flat items leave off.
    glDepthMask(GL_TRUE);
    // The clear colour is premultiplied like the rest: (1, 0.5, 0) at alpha 0.5 becomes (0.5,
    // 0.25, 0, 0.5).
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Pipeline::DrawScene(const std::vector<RenderPass*>& passes)
{
    const View& view = mList->GetView();
    Enter(*mSceneTarget, mScenePixels);
    if (view.clear != CameraClear::Depth)
        Clear(view.background);
    else
        Clear(view.blur > 0 ? std::optional(Color::Clear()) : std::nullopt);

    RunPasses(passes, RenderPassEvent::BeforeOpaques);
    DrawItems(DrawStage::Opaque);
    RunPasses(passes, RenderPassEvent::AfterOpaques);
    DrawItems(DrawStage::Sky);
    DrawItems(DrawStage::Blended);
    RunPasses(passes, RenderPassEvent::AfterTransparents);
}

void Pipeline::DrawSurfaces()
{
    // What stands on a surface has a depth buffer to itself.
    std::optional<int> clearedFor;
    for (const DrawItem& item : mList->Items(DrawStage::Surface)) {
        // Depth is cleared when the surface changes among depth-tested items. Surfaces 1, 1, 2
        // give two clears, so the items of one surface have to stand together in the list.
        if (item.depthTest && std::exchange(clearedFor, item.order.surface) != item.order.surface)
            Clear(std::nullopt);
        DrawOne(item);
        if (item.geometry && mSurfaceOutlines && item.material->HasPass(Material::kOutlinePass) &&
            (mSurfaceOutlines == QueueRange::All || item.material->Queue() <= RenderQueue::kLastOpaque))
            DrawOutline(item);
    }
}

void Pipeline::BlurScene()
{
    // Taps more than a pixel apart would leave a grid, so a strong blur is two gentle ones.
    const float blur = Clamp01(mList->GetView().blur);
    const int rounds = blur > 0.7f ? 2 : 1;
    // Spreads of successive blurs add as squares, so two rounds take a step shorter by the root of
    // 2 for the same result. The step is 0.99 pixels at a blur of 0.7 and 1 pixel at full blur,
    // then divided by the size into texture coordinates.
    const Vec2 step = blur * std::sqrt(2 / float(rounds)) / Vec2(mBlurTargets[0].size);
    for (int round = 0; round < rounds; ++round) {
        Enter(mBlurTargets[1], Whole(mBlurTargets[1]));
        Cover(mBlurTargets[0], kBlur, {step.x, 0});
        // The second half goes back into the first target, which is where `Draw` looks for the
        // result.
        Enter(mBlurTargets[0], Whole(mBlurTargets[0]));
        Cover(mBlurTargets[1], kBlur, {0, step.y});
    }
}

// Draws the source over the entered target, which must be a different one, as a texture cannot be
// read while it is drawn into. Blending stays as the caller left it.
void Pipeline::Cover(const Target& source, unsigned options, Vec2 step)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, source.color);
    mShaders.Use(ShaderKind::Cover, options).Set("uStep", step);
    mDevice.DrawCover();
}

void Pipeline::Resolve()
{
    // Only the first call after a high quality `BeginFrame` does the work. Later ones return here,
    // and later lists draw straight into the window.
    if (std::exchange(mScreen, &mWindow) == &mWindow)
        return;
    // Samples resolve only into their own format, which the window's need not be. The picture goes on to the window by
    // the shader that covers a blurred scene, since a copy by the driver would compile a shader of its own first.
    const glm::ivec2 size = mWindow.size;
    Enter(mResolved, Whole(mResolved));
    // `Enter` binds its framebuffer for reading too, so the source has to be bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mMultisampled.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Enter(mWindow, Whole(mWindow));
    Cover(mResolved, 0);
}

} // namespace engine::gl
