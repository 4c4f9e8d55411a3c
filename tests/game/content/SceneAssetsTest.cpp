/*
 * Checks how a scene's registry hands out effects and sprites, and when a scene that consumes them
 * starts. The fixture adds one small registry scene to the assets, and tests load it in single or
 * additive mode and step the world before looking at the result. The scene and loading panel tests
 * need no session: they call the loading and slide notifications by hand, in the order under test.
 */
#include "game/app/GameManager.h"
#include "game/content/scene/BundleConsumer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "support/PackedContentTest.h"

namespace game {
namespace {

/// Starts when the test says so, without a session.
class WaitingScene final : public BundleConsumer {
public:
    using BundleConsumer::GameManager_OnLoadingComplete;
    using BundleConsumer::GameManager_OnLoadingStatusChanged;

private:
    // Left empty so that the inherited start-up does not run; the tests call the two exposed
    // handlers instead.
    void OnStart() override {}
};

class SceneAssets : public PackedContentTest {
protected:
    SceneAssets()
    {
        // Two effects share the name Puff, at indices 1 and 2, so a lookup by name has to settle
        // on the first.
        assets.Add("registry", R"(
            children:
              Registry:
                SpriteManager: {}
                SceneAssetManager: {spriteManager: self, effects: [Spark, Puff, Spare/Puff]}
                children: {Spark: {}, Puff: {}, Spare: {children: {Puff: {}}}}
        )");
    }

    void LoadRegistry(LoadMode mode)
    {
        world.LoadScene("registry", mode);
        Step(4);
    }
};

TEST_F(SceneAssets, EffectsAreFoundByNameAndByIndex)
{
    // 255 is the index for no effect: it comes back before a registry is loaded and for a name in
    // the wrong case, and looking it up gives an empty reference.
    EXPECT_EQ(SceneAssetManager::GetEffectIndex("Spark"), 255);
    LoadRegistry(LoadMode::Single);
    EXPECT_EQ(SceneAssetManager::GetEffectIndex("Puff"), 1);
    EXPECT_EQ(SceneAssetManager::GetEffect(1), world.Find("Registry/Puff"));
    EXPECT_EQ(SceneAssetManager::GetEffect("Puff"), world.Find("Registry/Puff"));
    EXPECT_EQ(SceneAssetManager::GetEffectIndex("puff"), 255);
    EXPECT_FALSE(SceneAssetManager::GetEffect(255));
}

TEST_F(SceneAssets, TheRegistryGoesWithItsSceneAndASecondOneGivesWay)
{
    LoadRegistry(LoadMode::Single);
    const Ref<SceneAssetManager> first = SceneAssetManager::Instance();
    LoadRegistry(LoadMode::Additive);
    EXPECT_EQ(world.FindComponents<SceneAssetManager>(), std::vector{first});
    LoadRegistry(LoadMode::Single);
    // The single load destroyed the first registry with its scene, so the reference held here now
    // tests false.
    EXPECT_FALSE(first);
    EXPECT_TRUE(SceneAssetManager::Instance());
}

TEST_F(SceneAssets, ASceneStartsAfterItsSlideAndLendsItsSprites)
{
    LoadRegistry(LoadMode::Single);
    // Spawned inactive so that both components are in place, and the slide disabled, before
    // anything on the panel starts.
    const auto panel = Spawn("{active: false, SpriteManager: {Sprites: [art/icons/coin]}}");
    const auto slide = panel->AddComponent<MenuPanelAnimationController>();
    const auto scene = panel->AddComponent<WaitingScene>();
    slide->SetEnabled(false);
    panel->SetActive(true);
    scene->GameManager_OnLoadingComplete(true);
    Step(3);
    // Loading has completed, but the assets still wait for the slide to end.
    EXPECT_FALSE(scene->IsContextAssetsLoaded());

    slide->OnMenuSlideComplete();
    Step();
    EXPECT_TRUE(scene->IsContextAssetsLoaded());
    // The coin is listed only by the panel's own sprite manager, so finding it through the
    // registry proves the lending.
    EXPECT_TRUE(SceneAssetManager::GetSprite(std::string_view("coin")));
}

/// A scene as the game has them, which sets itself up when it starts.
class EagerScene final : public BundleConsumer {};

TEST_F(SceneAssets, ASceneThatComesUpDuringARestartWaitsForTheStartScene)
{
    ASSERT_FALSE(GameManager::Instance());
    Spawn("{}")->AddComponent<EagerScene>();
    Step();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(SceneAssets, TheLoadingPanelShowsASliverAndTellsDownloadsFromLoads)
{
    const auto root = Spawn("children: {Item: {Text: {}}, Bar: {Slider: {}}}");
    const auto scene = root->AddComponent<WaitingScene>();
    const Ref<LoadingCanvasController> panel = scene->statusPanel = root->AddComponent<LoadingCanvasController>();
    panel->ItemText = root->GetComponentInChildren<Text>();
    panel->TotalProgressSlider = root->GetComponentInChildren<Slider>();
    const struct {
        float total, item, shown;
        const char* text;
    } cases[] = {{0.01f, 0.05f, 0.015f, "Loading art"}, {0.0001f, 0.06f, 0.0001f, "Downloading art"}};
    for (const auto& c : cases) {
        scene->GameManager_OnLoadingStatusChanged("art", c.total, c.item);
        EXPECT_EQ(panel->TotalProgressSlider->GetValue(), c.shown);
        EXPECT_EQ(panel->ItemText->GetText(), c.text);
    }
}

} // namespace
} // namespace game
