/*
 * Runs render passes at their event and carries out what they ask of the pipeline. A pass can name
 * a temporary target, draw tagged meshes into it and set a keyword; `DrawMesh` then finds the
 * result through `HairShadowMask`. Temporaries stay in a map by name, and `isDrawn` tells whether
 * their contents count.
 */
#include "engine/render/gl/Pipeline.h"

#include <GLES3/gl3.h>

namespace engine::gl {

void Pipeline::RunPasses(const std::vector<RenderPass*>& passes, RenderPassEvent event)
{
    for (RenderPass* pass : passes) {
        if (pass->renderPassEvent == event) {
            pass->Configure(*this);
            pass->Execute(*this);
            // The next pass must name a target of its own and cannot draw into this one's by
            // accident.
            mPassTarget = nullptr;
        }
    }
}

// Only notes the target and its clear colour. `EnterTemporary` makes and clears it at the first
// draw.
void Pipeline::UseTemporaryTarget(std::string_view name, const Color& clear)
{
    mPassTarget = &mTemporaries[std::string(name)];
    mPassTarget->clear = clear;
    mPassTarget->isDrawn = false;
}

void Pipeline::ReleaseTemporaryTarget(std::string_view name)
{
    // The target itself is kept for reuse, only its contents stop counting. An unknown name is
    // ignored.
    if (const auto found = mTemporaries.find(name); found != mTemporaries.end())
        found->second.isDrawn = false;
}

void Pipeline::SetKeyword(std::string_view keyword, bool on)
{
    if (on)
        mKeywords.emplace(keyword);
    else
        mKeywords.erase(std::string(keyword));
}

void Pipeline::DrawRenderers(std::string_view passTag, QueueRange range)
{
    const bool outlines = passTag == Material::kOutlinePass;
    if (!outlines && !mPassTarget)
        return;
    for (const DrawStage stage : {DrawStage::Opaque, DrawStage::Blended, DrawStage::Surface}) {
        // What stands on a canvas keeps its order there: each outline follows its own mesh, in the surfaces' turn.
        if (outlines && stage == DrawStage::Surface) {
            // Once all queues are asked for, a later narrower request does not take that back.
            mSurfaceOutlines = mSurfaceOutlines == QueueRange::All ? QueueRange::All : range;
            continue;
        }
        for (const DrawItem& item : mList->Items(stage)) {
            if (!item.geometry || !item.material->HasPass(passTag))
                continue;
            const bool isOpaque = stage == DrawStage::Opaque ||
                                  (stage == DrawStage::Surface && item.material->Queue() <= RenderQueue::kLastOpaque);
            if (!isOpaque && range != QueueRange::All)
                continue;
            if (outlines) {
                DrawOutline(item);
            } else {
                // Entered only when a mesh is found, so a pass that matches none leaves `isDrawn`
                // false and no mask is used.
                EnterTemporary(*mPassTarget);
                DrawNearness(item);
            }
        }
    }
    // The stages that follow draw into whatever is bound, so the scene's target has to be back.
    if (!outlines)
        Enter(*mSceneTarget, mScenePixels);
}

void Pipeline::EnterTemporary(Temporary& temporary)
{
    temporary.target.Prepare(mWindow.size, Target::Format::OneChannel);
    // The scene's own rectangle is used, so a mask pixel has the same coordinates as the scene
    // pixel it belongs to.
    Enter(temporary.target, mScenePixels);
    if (!std::exchange(temporary.isDrawn, true)) {
        // The channel holds whole numbers, which `glClear` cannot set. A red of 0.5 becomes 32767.
        const GLuint clear[4] = {GLuint(Clamp01(temporary.clear.r) * 65535)};
        glClearBufferuiv(GL_COLOR, 0, clear);
    }
}

const Pipeline::Temporary* Pipeline::HairShadowMask() const
{
    const auto found = mTemporaries.find("_HairShadowMask");
    const bool isUsable = found != mTemporaries.end() && found->second.isDrawn && mKeywords.contains("_HAIRSHADOWMASK");
    return isUsable ? &found->second : nullptr;
}

} // namespace engine::gl
