#include "game/app/Launch.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Files.h"
#include "engine/device/Display.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/BF_AssetServer.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/ui/rendering/RenderFeatures.h"
#include "support/WorldTest.h"

namespace game {
namespace {

constexpr std::uint8_t kBear = 0, kBare = 0;

/// The pixels that show something other than the camera's blue background.
int Covered(const Bitmap& frame)
{
    return int(std::ranges::count_if(frame.pixels, [](const Rgba8& pixel) { return !(pixel == Rgba8{0, 0, 255}); }));
}

/// The pixels that are clearly lighter in `after` than in `before`.
int Lightened(const Bitmap& before, const Bitmap& after)
{
    constexpr int kClearly = 40;
    const auto brightness = [](const Rgba8& pixel) { return pixel.r + pixel.g + pixel.b; };
    int lighter = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        lighter += brightness(after.pixels[i]) > brightness(before.pixels[i]) + kClearly;
    return lighter;
}

/// The game as it starts, with the passes that it draws with, off screen: a plush of the arena stands before a camera.
class Launched : public WorldTest {
protected:
    Launched()
    {
        Display::Get().Resize(480, 320);
        Display::Get().Open(Display::Surface::Offscreen, "test");
        Launch({.contentFolder = ContentSystem::DefaultFolder(), .scene = "avatar/plush"});
        assets.fallback = &world.Get<ContentSystem>();
        world.Assets().SetSource(&assets);
        const Ref<BF_AssetServer> server =
            Instantiate(world.Assets().LoadTemplate("managers/asset_server"))->GetComponent<BF_AssetServer>();
        std::optional<std::string> outcome;
        server->PreCacheGlobalBundles(
            Unowned([&outcome](bool, const std::string& text, const std::string&) { outcome = text; }));
        RunUntil([&outcome] { return outcome.has_value(); });
        EXPECT_EQ(outcome, "OK");
        Spawn("{position: [0, 1.1, 3.2], rotation: [0, 180, 0], Camera: {fieldOfView: 40, background: [0, 0, 1]}}");
        Spawn("{rotation: [40, 150, 0], Light: {kind: Sun}}");
        plush = world.FindComponent<PlayerController>(Search::IncludeInactive);
        StandStill();
    }

    /// Dresses the plush, and holds it in its rest pose, so that every frame shows the same.
    void StandStill()
    {
        plush->Init(1);
        plush->DressPlayer(kBear, kBare, 0, 0);
        for (const Ref<Animator>& animator : plush->Object().GetComponentsInChildren<Animator>(Search::IncludeInactive))
            animator->SetEnabled(false);
        RunFor(0.5);
    }

    /// Of the frame, then without the plush's outline, then also without its fringe's shadow.
    void ExpectTheOutlineAndTheFringesShadow(int outlinePixels, int shadowPixels)
    {
        const Bitmap shipped = Frame();
        Retailor([](Material& material) { material.outline = 0; });
        const Bitmap withoutOutlines = Frame();
        Retailor([](Material& material) { std::erase(material.passes, kHairShadowMaskTag); });
        const Bitmap withoutFringeShadow = Frame();
        EXPECT_GT(Covered(shipped) - Covered(withoutOutlines), outlinePixels);
        EXPECT_GT(Lightened(withoutOutlines, withoutFringeShadow), shadowPixels);
    }

    Bitmap Frame()
    {
        const std::filesystem::path file = folder.Path() / "frame.png";
        Display::Get().Capture(file, {});
        Step();
        return Bitmap::Decode(ReadFile(file).value(), "frame");
    }

    /// Gives each part of the plush a copy of its material, changed.
    void Retailor(const std::function<void(Material&)>& change)
    {
        for (const Ref<MeshRenderer>& part : plush->Object().GetComponentsInChildren<MeshRenderer>()) {
            auto copy = std::make_shared<Material>(part->UsedMaterial());
            change(*copy);
            part->mMaterial = copy;
        }
    }

    Ref<PlayerController> plush;
};

TEST_F(Launched, APlushInTheArenaHasItsOutlineAndItsFringesShadow)
{
    // About 800 pixels of outline go round a plush that covers 34,000 here, and 80 of shadow lie under the fringe.
    ExpectTheOutlineAndTheFringesShadow(400, 40);
}

TEST_F(Launched, APlushOnACanvasHasItsOutlineAndItsFringesShadow)
{
    Destroy(plush->Object());
    // The stand of the home screen's plush.
    const Ref<SceneObject> canvas =
        Spawn("{extends: ui/kit/canvas, children: {Card: {extends: social/widgets/player_card, scale: 2}}}");
    plush = canvas->FindDescendant("Plush")->GetComponent<PlayerController>();
    StandStill();
    // About 580 of outline and 75 of shadow.
    ExpectTheOutlineAndTheFringesShadow(300, 40);
}

} // namespace
} // namespace game
