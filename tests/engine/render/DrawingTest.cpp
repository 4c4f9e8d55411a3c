/*
 * Draws real frames off screen and compares the colours at chosen world points with short
 * hexadecimal strings. The Drawing fixture opens the display and sets up a camera and a reusable
 * tile; the tests add objects, and ColorsAt draws a frame, saves it and reads it back. Sheet
 * provides an overlay surface, while HairShadow and Outlines are render features that queue
 * themselves as passes. ColorsAt advances the world by one step, which matters wherever time or
 * the frame count does.
 */
#include "engine/core/Files.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// An overlay of one colour over the whole screen.
class Sheet final : public Component, public DrawSurface {
public:
    Color mColor;
    int mOrder = 0;

    DrawPlace GetDrawPlace() const override { return {.space = DrawPlace::Space::Overlay, .sortingOrder = mOrder}; }

private:
    // From here on the render system calls Submit whenever it collects, so the sheet is handed in
    // anew each time.
    void OnEnable() override { RenderSystem::Current().OnCollect.Add(this, &Sheet::Submit); }
    void Submit()
    {
        // The vertices are left empty here and filled below, in the order that the three indices
        // expect.
        mTriangles = {{}, {0, 1, 2}, {{nullptr, 0, 3}}};
        // One triangle with legs of 9999 pixels covers the whole screen, as the far corner of 480
        // by 320 is well inside its long side.
        for (const Vec3& corner : {Vec3(0), Vec3(9999, 0, 0), Vec3(0, 9999, 0)})
            mTriangles.vertices.push_back({corner, {}, Rgba8::From(mColor)});
        RenderSystem::Current().Submit(mTriangles, Mat4(1), GetDrawPlace());
    }

    // A member, so the vertices are still there after Submit returns.
    TriangleList mTriangles;
};
BOOST_DESCRIBE_STRUCT(Sheet, (Component), (mColor, mOrder))
REGISTER_COMPONENT(Sheet)

/// Draws for real, off screen. The camera stands at z -10 and shows 20 units from top to bottom at z 0.
class Drawing : public WorldTest {
protected:
    Drawing()
    {
        // At z 0 the camera shows 20 units over 320 pixels, so one unit is 16 pixels and the view
        // is 30 units wide.
        Display::Get().Resize(480, 320);
        Display::Get().Open(Display::Surface::Offscreen, "test");
        camera =
            Spawn("{position: [0, 0, -10], Camera: {fieldOfView: 90, background: [0, 0, 0]}}")->GetComponent<Camera>();
        assets.Add("flat", "{type: Material, shading: Unlit}");
        // A white quad that spans -2 to 2 on both axes unless a test moves, scales or colours it.
        assets.Add("tile", "MeshRenderer: {material: flat, mesh: {shape: Quad, size: 4}}");
    }

    /// The colour, to one hexadecimal digit a channel, where the camera sees each point: "f00 000".
    std::string ColorsAt(std::initializer_list<Vec3> points)
    {
        const std::filesystem::path file = folder.Path() / "frame.png";
        // Must come before the step, which draws the frame and writes the file that is read next.
        Display::Get().Capture(file, {});
        Step();
        const Bitmap frame = Bitmap::Decode(ReadFile(file).value(), "frame");
        std::string colors;
        for (const Vec3& point : points) {
            const glm::ivec2 pixel = camera->WorldToScreen(point);
            // Screen y counts from the bottom but rows of the bitmap from the top, so y 160 is row
            // 159. A point on the upper edge of the view would give row -1, so points must lie
            // inside it.
            const Rgba8 color = frame.At(pixel.x, frame.height - 1 - pixel.y);
            // Rounds to the nearest of sixteen levels that are 17 apart: 102 gives 110 / 17 = 6,
            // and 255 gives 15. Small differences between graphics drivers are mostly lost this
            // way.
            const auto digit = [](int part) { return (part + 8) / 17; };
            colors += fmt::format("{}{:x}{:x}{:x}", colors.empty() ? "" : " ", digit(color.r), digit(color.g),
                                  digit(color.b));
        }
        return colors;
    }

    Ref<Camera> camera;
    RenderSystem& render = world.Get<RenderSystem>();
    const Vec3 middle{0};
};

TEST_F(Drawing, WhatStandsInFrontShowsAtEitherQuality)
{
    // A negative scale must not make the tile vanish, but its back is not drawn. White at 0.4 over
    // black is 102, hence 666. Early is drawn before the mask and stays visible, while Late comes
    // after it in the queue and is hidden, though nearer than Early. In the last case sortingOrder
    // puts the farther green on top, where it adds to the red.
    const std::pair<const char*, const char*> cases[] = {
        {"{A: {extends: tile, MeshRenderer: {color: [1, 0, 0]}}, B: {extends: tile, position: [0, 0, 1]}}", "f00"},
        {"{Mirrored: {extends: tile, scale: [-1, 1, 1]}}", "fff"},
        {"{Turned: {extends: tile, rotation: [0, 180, 0]}}", "000"},
        {"{Faded: {extends: tile, MeshRenderer: {color: [1, 1, 1, 0.4]}}}", "666"},
        {"{A: {extends: tile, MeshRenderer: {color: [1, 0, 0], mesh: {shape: Quad, tinted: false}}}}", "fff"},
        {"{Far: {extends: tile, position: [0, 0, 90], scale: 9, MeshRenderer: {material: {fog: 1}}}}", "436"},
        {"{Mask: {extends: tile, MeshRenderer: {material: {shading: Mask}}},"
         " Early: {extends: tile, position: [0, 0, 2], MeshRenderer: {color: [0, 0, 1]}},"
         " Late: {extends: tile, position: [0, 0, 1], MeshRenderer: {queue: 3002}}}",
         "00f"},
        {"{Near: {ParticleSystem: {burst: 1, speed: 0, size: 4, rotation: 0, color: [1, 0, 0]}},"
         " Ordered: {position: [0, 0, 5], ParticleSystem: {burst: 1, speed: 0, size: 4, color: [0, 1, 0], additive: "
         "true,"
         " sortingOrder: 1}}}",
         "ff0"},
    };
    for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::High}) {
        render.quality = quality;
        for (const auto& [children, color] : cases) {
            const auto scene = Spawn(std::string("children: ") + children);
            EXPECT_EQ(ColorsAt({middle}), color) << children;
            // Takes the scene away at once, so that its tiles can't cover those of the next case.
            world.DestroyNow(*scene);
        }
    }
}

TEST_F(Drawing, AStackedCameraDrawsOverItsBaseWithItsOwnLayersAndFog)
{
    // With the fog complete one unit away, whatever is drawn with fog on turns plain blue.
    render.settings = {.fogColor = Color::FromHex(0x0000ff), .fogStart = 0, .fogEnd = 1};
    Spawn("{extends: tile, scale: 3}");
    Spawn("{extends: tile, layer: menu, position: [0, 0, 5], MeshRenderer: {color: [0, 1, 0]}}");
    camera->mLayers = LayerMask::Of({"Default"});
    // Being in the stack outweighs the depth of -5: the green tile shows although it is farther
    // away than the base camera's tile, which covers the middle.
    const auto menu = Spawn("{position: [0, 0, -10], Camera: {depth: -5, fieldOfView: 90, layers: [menu]}}");
    camera->mStack.push_back(menu->GetComponent<Camera>());
    // Runs as each camera begins and leaves the fog on for the base alone, which is why the menu's
    // green stays clear.
    render.OnBeginCamera.Add(&render, [this](Camera& drawing) { render.settings.fog = &drawing == camera; });
    EXPECT_EQ(ColorsAt({middle, {5, 0, 0}}), "0f0 00f");

    // The base camera still has the destroyed one in its stack and must simply draw without it.
    Destroy(menu);
    Step();
    EXPECT_EQ(ColorsAt({middle}), "00f");
}

TEST_F(Drawing, AMeshOnASurfaceStandsBetweenItAndTheNext)
{
    // On a surface, positions are in pixels: the avatar stands at the centre of the screen and is
    // 4 * 9 = 36 pixels wide. The point at x 8 is 128 pixels to the side and shows only the sheet.
    Spawn(R"(
        Sheet: {color: [0, 0, 1], order: 1}
        children: {Avatar: {extends: tile, position: [240, 160, 500], scale: 9, MeshRenderer: {color: [1, 0, 0]}}}
    )");
    EXPECT_EQ(ColorsAt({middle, {8, 0, 0}}), "f00 00f");
    Spawn("Sheet: {color: [0, 1, 0, 0.4], order: 2}");
    // Green at 0.4 over red leaves 0.6 * 255 = 153 of red and 102 of green, so the later sheet
    // covers the mesh as well.
    EXPECT_EQ(ColorsAt({middle}), "960");
}

TEST_F(Drawing, ABatchIsOneDrawAndLetsGoOfMembersThatChange)
{
    const auto batch = Spawn(R"(
        StaticBatch: {}
        children:
          Left: {extends: tile, position: [-6, 0, 0], MeshRenderer: {color: [1, 0, 0]}}
          Middle: {extends: tile, scale: [-1, 1, 1]}
          Right: {extends: tile, position: [6, 0, 0]}
    )");
    EXPECT_EQ(ColorsAt({{-6, 0, 0}, middle, {6, 0, 0}}), "f00 fff fff");
    // Moving the whole batch must not break it up: three quads are still one draw of 3 * 2 = 6
    // triangles.
    batch->SetLocalPosition({0, 0.1f, 0});
    Step();
    EXPECT_EQ(render.Stats().draws, 1);
    EXPECT_EQ(render.Stats().triangles, 6);

    // One member moves by itself and another is destroyed. The old places must go black, while
    // Left, which is unchanged, stays.
    batch->FindChild("Middle")->SetLocalPosition({0, 6, 0});
    world.DestroyNow(*batch->FindChild("Right"));
    EXPECT_EQ(ColorsAt({{-6, 0, 0}, middle, {0, 6, 0}, {6, 0, 0}}), "f00 000 fff 000");

    // Behind the camera, which stands at z -10, so the batch is left out entirely.
    batch->SetLocalPosition({0, 0, -50});
    Step();
    EXPECT_EQ(render.Stats().draws, 0);
}

TEST_F(Drawing, TexturesAreUprightWhetherPatchedOrDrawnInto)
{
    const auto patched = std::make_shared<Texture>(8, 8);
    // Fills the upper four of eight rows, as row 0 is the top; the sprite must show red above and
    // nothing below.
    patched->Update(Bitmap::Filled(8, 4, {255, 0, 0, 255}), 0, 0);
    const auto screen = Spawn("SpriteRenderer: {size: 8}")->GetComponent<SpriteRenderer>();
    screen->mSprite = Sprite::FromTexture(patched);
    EXPECT_EQ(ColorsAt({{0, 2, 0}, {0, -2, 0}}), "f00 000");

    // The tile covers y 0 to 4, so it fills part of the studio camera's upper half and none of the
    // lower. At x 100 it is far outside the main camera's view.
    Spawn("{extends: tile, position: [100, 2, 5]}");
    const auto studio = Spawn("{position: [100, 0, 0], Camera: {orthographic: true, depth: 9, background: [0, 0, 1]}}");
    // The assignment makes the new texture the camera's target and hands the same one to the
    // sprite.
    screen->mSprite = Sprite::FromTexture(studio->GetComponent<Camera>()->mTarget = std::make_shared<Texture>(64, 64));
    EXPECT_EQ(ColorsAt({{0, 2, 0}, {0, -2, 0}}), "fff 00f");
}

TEST_F(Drawing, PicturesFirstDrawnTogetherEachShowTheirOwnAndADamagedOneNone)
{
    // More than are decoded in one batch, each a colour of its own: red rising and green falling.
    constexpr int kPictures = 12;
    constexpr int kDamaged = 5;
    for (int i = 0; i < kPictures; ++i) {
        // Steps of 17 are exactly one hexadecimal digit: picture 3 has red 51 and green 204, which
        // reads 3c0.
        const std::string png = Bitmap::Filled(4, 4, {std::uint8_t(i * 17), std::uint8_t(255 - i * 17), 0}).EncodePng();
        // The function is kept and called later, when the picture is needed, so it takes copies of
        // png and i, which end with this round of the loop.
        const auto picture = std::make_shared<Texture>(4, 4, [png, i] {
            return Bitmap::Decode(i == kDamaged ? png.substr(0, 60) : png, fmt::format("picture {}", i));
        });
        // Sprites two units wide stand side by side with centres from x -11 to 11, so each has one
        // sampling point.
        const auto renderer = Spawn(fmt::format("{{position: [{}, 0, 0], SpriteRenderer: {{size: 2}}}}", 2 * i - 11))
                                  ->GetComponent<SpriteRenderer>();
        renderer->mSprite = Sprite::FromTexture(picture);
    }
    EXPECT_EQ(ColorsAt({{-11, 0, 0},
                        {-9, 0, 0},
                        {-7, 0, 0},
                        {-5, 0, 0},
                        {-3, 0, 0},
                        {-1, 0, 0},
                        {1, 0, 0},
                        {3, 0, 0},
                        {5, 0, 0},
                        {7, 0, 0},
                        {9, 0, 0},
                        {11, 0, 0}}),
              "0f0 1e0 2d0 3c0 4b0 000 690 780 870 960 a50 b40");
    // The damaged picture leaves its own place black and is reported once, and its neighbours are
    // unharmed.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("Loading a picture: picture 5: the picture is damaged"));
}

TEST_F(Drawing, AWiderScreenIsDrawnToItsEdge)
{
    Spawn("{extends: tile, position: [26, 0, 0]}");
    // Draws a frame at the old size first, so the change of size meets a display already in use.
    Step();
    // Half the width is now 30 units rather than 15, which brings the tile at x 24 to 28 into
    // view.
    Display::Get().Resize(960, 320);
    EXPECT_EQ(ColorsAt({{26, 0, 0}}), "fff");
}

TEST_F(Drawing, AStripRepeatsItsPictureAndSlidesIt)
{
    const auto halves = std::make_shared<Texture>(16, 16);
    // Only the left half of the picture is filled, white, so each tile is two units of white and
    // two of nothing.
    halves->Update(Bitmap::Filled(8, 16, {}));
    const auto strip =
        Spawn("SpriteRenderer: {size: 4, tiles: [2, 1], pivot: [0, 0.5]}")->GetComponent<SpriteRenderer>();
    // With the pivot at its left edge the strip runs from x 0 to 8 in two tiles of 4 units, and x
    // 9 lies past its end.
    strip->mSprite = Sprite::FromTexture(halves);
    EXPECT_EQ(ColorsAt({{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {9, 0, 0}}), "fff 000 fff 000");

    // A quarter of a tile to the right by the fourth frame.
    strip->mScroll = {0.25 / (4 * kFrameSeconds), 0};
    Step(2);
    // A quarter of a tile is one unit, so white now lies at x 1 to 3 and 5 to 7. The strip itself
    // stays where it was, and x 8.5 remains empty.
    EXPECT_EQ(ColorsAt({{0.5f, 0, 0}, {2.5f, 0, 0}, {6.5f, 0, 0}, {8.5f, 0, 0}}), "000 fff fff 000");
}

TEST_F(Drawing, ATrailMarksTheWayJustComeAndThenGoes)
{
    const auto shot = Spawn("{position: [-5, 0, 0], TrailRenderer: {seconds: 0.1, width: 2, widths: [1]}}");
    Step();
    // The jump is drawn as a straight band back to the last place, one unit to either side of y 0
    // and with nothing ahead of the object.
    shot->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(ColorsAt({middle, {0, 2, 0}, {6, 0, 0}}), "fff 000 000");
    RunFor(0.2);
    EXPECT_EQ(ColorsAt({middle}), "000");
}

TEST_F(Drawing, BlurSpreadsAnEdge)
{
    Spawn("{extends: tile}");
    // The tile ends at x 2, so this is less than two pixels beyond its edge.
    const Vec3 justOutside(2.1f, 0, 0);
    EXPECT_EQ(ColorsAt({justOutside}), "000");
    camera->mBlur = 1;
    EXPECT_NE(ColorsAt({justOutside}), "000");
    // The blur must stay near the edge: the centre keeps its white and a point three units off
    // stays black.
    EXPECT_EQ(ColorsAt({middle, {5, 0, 0}}), "fff 000");
}

// Adds itself as a pass both for cameras and for overlay surfaces. Configure sets up a black
// temporary target and the keyword, and Execute then draws into it those opaque renderers whose
// material has the HairShadowMask pass. The pass lists hold plain pointers, while the object
// belongs to the render system once AddFeature has taken it.
class HairShadow final : public RenderFeature, public RenderPass {
    void Create() override { renderPassEvent = RenderPassEvent::BeforeOpaques; }
    void AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes) override { passes.push_back(this); }
    void Configure(PassContext& context) override
    {
        context.UseTemporaryTarget("_HairShadowMask", Color::Black());
        context.SetKeyword("_HAIRSHADOWMASK", true);
    }
    void Execute(PassContext& context) override { context.DrawRenderers("HairShadowMask", QueueRange::Opaque); }
    void AddOverlayPasses(std::vector<RenderPass*>& passes) override { passes.push_back(this); }
};

// Feature and pass in one, like HairShadow, but it sets no event or target of its own and only
// draws the outline pass for all queues.
class Outlines final : public RenderFeature, public RenderPass {
    void Create() override {}
    void AddRenderPasses(const Camera&, std::vector<RenderPass*>& passes) override { passes.push_back(this); }
    void Execute(PassContext& context) override { context.DrawRenderers(Material::kOutlinePass, QueueRange::All); }
    void AddOverlayPasses(std::vector<RenderPass*>& passes) override { passes.push_back(this); }
};

TEST_F(Drawing, AnOutlineIsDrawnOnlyByAPassThatAsksForIt)
{
    Spawn("MeshRenderer: {material: {shading: Unlit, outline: 12, outlineColor: [1, 0, 0]}, "
          "mesh: {shape: Box, size: [4, 4, 1]}}");
    // The box's near face at z -0.5 appears out to 2 * 10 / 9.5 = 2.11 in the plane of z 0, so 2.3
    // is off the box but within its outline.
    const Vec3 justOutside(2.3f, 0, 0);
    // The material alone asks for an outline, yet none may appear until the feature is added.
    EXPECT_EQ(ColorsAt({middle, justOutside}), "fff 000");
    render.AddFeature(std::make_unique<Outlines>());
    EXPECT_EQ(ColorsAt({middle, justOutside}), "fff f00");
}

TEST_F(Drawing, AnOutlineOnACanvasIsDrawnByAPassInTheCanvassTurn)
{
    // The surface's world is the screen's pixels: 16 of them for each unit that the camera shows.
    Spawn(R"(
        Sheet: {color: [0, 0, 1]}
        children:
          Drum: {position: [240, 160, 500], scale: 16, MeshRenderer: {material: {shading: Unlit, outline: 12, outlineColor: [1, 0, 0]}, mesh: {shape: Cylinder, size: [4, 4, 4], segments: 32}}}
    )");
    // The drum reaches 2 units, or 32 pixels, from the middle, and this point is about 34 pixels
    // away.
    const Vec3 justOutside(2.15f, 0, 0);
    EXPECT_EQ(ColorsAt({middle, justOutside}), "fff 00f");
    render.AddFeature(std::make_unique<Outlines>());
    EXPECT_EQ(ColorsAt({middle, justOutside}), "fff f00");
    // A canvas in front still covers it.
    Spawn("Sheet: {color: [0, 1, 0], order: 1}");
    EXPECT_EQ(ColorsAt({middle, justOutside}), "0f0 0f0");
}

TEST_F(Drawing, APassCastsAFringesShadowOnAFace)
{
    // Without ambient light a shaded spot is fully black and can be told exactly from a lit one.
    render.settings.ambient = Color::Black();
    Spawn("MeshRenderer: {material: {shading: Face}, mesh: {shape: Quad, size: 12}}");
    // The fringe covers y 0 to 4 but has only the mask pass, so without the feature it leaves no
    // mark.
    Spawn("{extends: tile, position: [0, 2, -0.5], MeshRenderer: {material: {passes: [HairShadowMask]}}}");
    // Just below the fringe's lower edge at y 0, so darkness here is a cast shadow and not the
    // fringe itself.
    const Vec3 underFringe(0, -0.03f, 0);
    EXPECT_EQ(ColorsAt({underFringe}), "fff");
    render.AddFeature(std::make_unique<HairShadow>());
    EXPECT_EQ(ColorsAt({underFringe, {0, -2, 0}}), "000 fff");
}

TEST_F(Drawing, AFringeOnACanvasShadesTheFaceBelowIt)
{
    // The surface's world is the screen's pixels: 16 of them for each unit that the camera shows.
    Spawn(R"(
        Sheet: {color: [0, 0, 1]}
        children:
          Face: {position: [240, 160, 500], scale: 16, MeshRenderer: {material: {shading: Face}, mesh: {shape: Quad, size: 6}}}
          Fringe: {extends: tile, position: [240, 192, 490], scale: 16, MeshRenderer: {material: {passes: [HairShadowMask]}}}
    )");
    const Vec3 underFringe(0, -0.03f, 0);
    // Taken as the reference because the ambient light is left as it is here, and the lit colour
    // is therefore not a fixed value.
    const std::string lit = ColorsAt({underFringe});
    render.AddFeature(std::make_unique<HairShadow>());
    EXPECT_NE(ColorsAt({underFringe}), lit);
    EXPECT_EQ(ColorsAt({{0, -2, 0}}), lit);
}

TEST_F(Drawing, ParticlesComeAtTheirRateInOneDraw)
{
    const auto effect = Spawn("ParticleSystem: {rate: 100, burst: 7, duration: 0.5, lifetime: 2}");
    RunFor(1);
    // 100 a second for 0.5 s and the burst of 7 make 57, and with a lifetime of 2 s none has died
    // yet. The tolerance allows for one particle more or less at the ends.
    EXPECT_NEAR(effect->GetComponent<ParticleSystem>()->ParticleCount(), 57, 1);
    Spawn("ParticleSystem: {burst: 999, maxParticles: 10, additive: true}");
    Step();
    // The second effect is cut from 999 to 10 by maxParticles. Although one is additive and the
    // other is not, both share a draw with two triangles for each of the 67 particles.
    EXPECT_EQ(render.Stats().draws, 1);
    EXPECT_NEAR(render.Stats().triangles, 2 * 67, 2);
}

} // namespace
} // namespace engine
