/*
 * Turns draw items into GL calls, one draw for each item. `DrawItems` walks a stage of the current
 * list and `DrawOne` sends each item to `DrawMesh` or `DrawFlat`, while `DrawOutline` and
 * `DrawNearness` draw the same meshes in other ways. Each of them sets the fixed state, picks a
 * shader by option bits through `UseShader`, fills its uniforms and then draws. `mList` must be
 * set and a target entered first, since the shader options depend on both.
 */
#include "engine/render/gl/Pipeline.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Outline widths are given for a screen of this height.
constexpr float kOutlineRows = 720;
// Unit 0 holds the item's own picture, so the hair shadow mask needs another to be read beside it.
constexpr int kMaskUnit = 1;
const Vec3 kRimColor{1, 0.92f, 0.8f};

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

// Everything here is set for each draw, so that no item inherits state from the one before.
// `GL_NONE` means no culling and must not reach `glCullFace`, which does not accept it.
void SetState(bool blend, bool depthTest, bool depthWrite, GLenum culledFace)
{
    Switch(GL_BLEND, blend);
    Switch(GL_DEPTH_TEST, depthTest);
    glDepthMask(depthWrite);
    Switch(GL_CULL_FACE, culledFace != GL_NONE);
    if (culledFace != GL_NONE)
        glCullFace(culledFace);
}

// A mirroring transform, such as a scale of -1 along x, reverses the winding of the triangles. The
// front face is turned round with it, or culling would remove the wrong side.
void SetPlacement(Program& program, const Mat4& toWorld)
{
    const NormalMatrix normals(toWorld);
    glFrontFace(normals.mirrors ? GL_CCW : GL_CW);
    program.Set("uToWorld", toWorld);
    program.Set("uNormalToWorld", normals.turn);
}

} // namespace

void Pipeline::DrawItems(DrawStage stage)
{
    for (const DrawItem& item : mList->Items(stage))
        DrawOne(item);
}

void Pipeline::DrawOne(const DrawItem& item)
{
    if (item.geometry)
        DrawMesh(item);
    else
        DrawFlat(item);
}

Program& Pipeline::UseShader(ShaderKind kind, unsigned options, const DrawItem& item)
{
    const View& view = mList->GetView();
    const RenderSettings& settings = view.settings;
    // With fog on in the settings, the material is read even for flat items, so each item needs
    // one. Items on a surface stay clear of fog.
    const bool fogged = settings.fog && item.material->fog > 0 && item.order.stage != DrawStage::Surface;
    Program& program = mShaders.Use(kind, fogged ? options | kFog : options);
    program.Set("uWorldToClip", view.worldToClip);
    if (fogged) {
        // The ramp is the scale and offset of a line that is 0 at `fogStart` and 1 at `fogEnd`.
        // From 10 to 60 it is (0.02, -0.2), which gives 0.5 at a distance of 35. The lower bound
        // keeps equal ends from dividing by zero.
        const float perUnit = 1 / std::max(settings.fogEnd - settings.fogStart, 0.01f);
        program.Set("uFogRamp", Vec2(perUnit, -settings.fogStart * perUnit));
        program.Set("uFog", settings.fogColor.WithAlpha(item.material->fog));
    }
    return program;
}

void Pipeline::DrawFlat(const DrawItem& item)
{
    // The sky replaces what is behind it, and other flat items blend. None of them writes depth,
    // so they cannot hide what is drawn later.
    SetState(item.order.stage != DrawStage::Sky, item.depthTest, false, GL_NONE);
    if (item.texture)
        mDevice.Bind(*item.texture, false);
    UseShader(ShaderKind::Flat, item.texture ? unsigned(kTextured) : 0, item);
    mDevice.DrawStream(item.firstIndex, item.indexCount);
}

// Binds at most one picture and returns the option bits that go with it. The item's own texture
// wins over the material's; `UploadPictures` makes the same choice and has to be changed along
// with this.
unsigned Pipeline::SurfaceOptions(const DrawItem& item, bool solid)
{
    if (item.texture) {
        mDevice.Bind(*item.texture, mDevice.StorageOf(*item.geometry).repeatsTexture);
        // With several samples a pixel, a cut edge is smoothed by how many of them it covers.
        const bool sampled = mEntered == &mMultisampled && item.color.a >= 1;
        // Coverage needs the multisampled target, so a blurred scene or a camera's texture gets
        // the plain cutout. An item with alpha below 1 gets it too, since coverage would thin it a
        // second time after blending.
        return kTextured | (!solid ? 0 : unsigned(sampled ? kCoverage : kCutout));
    }
    if (item.material->texture) {
        mDevice.Bind(*item.material->texture->texture, true);
        return kPatterned;
    }
    return 0;
}

void Pipeline::SetLighting(Program& program, const Lighting& lighting)
{
    const View& view = mList->GetView();
    // The last component tells a direction from a place. Orthographic rays are parallel, so 0 goes
    // with one direction towards the viewer for all points, and 1 goes with the eye's position.
    program.Set("uEye", view.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.position, 1));
    program.Set("uToSun", lighting.toSun);
    program.Set("uSunlit", lighting.sunlit);
    program.Set("uShaded", lighting.shaded);
    program.Set("uPointPlaces", std::span<const Vec4>(lighting.pointPlaces));
    program.Set("uPointColors", std::span<const Vec3>(lighting.pointColors));
}

void Pipeline::DrawMesh(const DrawItem& item)
{
    const View& view = mList->GetView();
    const Material& material = *item.material;
    const bool solid = material.blend == Blend::Opaque;
    // An opaque material whose item is faded, say to alpha 0.5, blends but still writes depth.
    SetState(!solid || item.color.a < 1, item.depthTest, solid, material.twoSided ? GL_NONE : GL_BACK);

    // Meshes on a surface are lit by a studio light that follows the view's rotation, not by the
    // scene's lighting.
    const Lighting lighting = item.order.stage == DrawStage::Surface ? Lighting::Studio(view.rotation) : view.lighting;
    const bool face = material.shading == Shading::Face;
    const bool lit = face || material.shading == Shading::Toon;
    const Temporary* hairShadow = face ? HairShadowMask() : nullptr;
    unsigned options = SurfaceOptions(item, solid);
    for (const auto& [option, wanted] : {std::pair(kLit, lit), std::pair(kRim, lit && material.rim > 0),
                                         std::pair(kPointLights, lit && lighting.pointCount > 0),
                                         std::pair(kFace, face), std::pair(kHairShadow, hairShadow != nullptr)}) {
        if (wanted)
            options |= option;
    }

    Program& program = UseShader(ShaderKind::Mesh, options, item);
    SetPlacement(program, item.toWorld);
    program.Set("uColor", item.color);
    // Alpha 0 marks an additive material. Under the blend function set in `BeginFrame`, a source
    // alpha of 0 keeps all of the background, so the colour is added to it.
    program.Set("uEmission", item.emission.WithAlpha(material.blend == Blend::Additive ? 0 : 1));
    program.Set("uTiling", material.tiling);
    program.Set("uRim", kRimColor * material.rim);
    if (lit)
        SetLighting(program, lighting);
    if (face)
        program.Set("_LdotFL", material.GetVector("_LdotFL"));
    if (hairShadow) {
        glActiveTexture(GL_TEXTURE0 + kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, hairShadow->target.color);
        // `Bind` and `Cover` rely on unit 0 being active, so it is made active again at once.
        glActiveTexture(GL_TEXTURE0);
        program.Set("_HairShadowMask", kMaskUnit);
    }

    // A mask material leaves the colours alone, but still writes depth if it is opaque. The colour
    // mask is opened again below because it would also hold back later clears.
    const bool paints = material.shading != Shading::Mask;
    glColorMask(paints, paints, paints, paints);
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, options & kCoverage);
    mDevice.Draw(*item.geometry);
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glColorMask(true, true, true, true);
}

void Pipeline::DrawOutline(const DrawItem& item)
{
    // The outline is the inside of a slightly larger shell, which would show through a mesh that is not solid.
    const Material& material = *item.material;
    if (material.outline <= 0 || material.blend != Blend::Opaque || item.color.a < 1)
        return;
    SetState(false, true, true, GL_FRONT);
    Program& program = UseShader(ShaderKind::Mesh, kOutline, item);
    SetPlacement(program, item.toWorld);
    program.Set("uColor", material.outlineColor.WithAlpha(1));
    program.Set("uEmission", Color::Black());
    // The screen is 2 units high in clip space, so one of 720 rows is 2/720, and dividing by the
    // projection's scale gives the width at distance 1 in a perspective view. An outline of 3 with
    // a scale of 1.5 gives 6/1080, about 0.0056.
    program.Set("uOutlineWidth", material.outline * 2 / (kOutlineRows * mList->GetView().projection[1][1]));
    mDevice.DrawOutlined(*item.geometry);
}

void Pipeline::DrawNearness(const DrawItem& item)
{
    // With neither depth test nor blending, the item drawn last wins where two overlap.
    SetState(false, false, false, GL_BACK);
    SetPlacement(UseShader(ShaderKind::Mesh, kNearness, item), item.toWorld);
    mDevice.Draw(*item.geometry);
}

} // namespace engine::gl
