/*
 * Installs the server settings, readies the world's services and opens the first scene or
 * template. The settings go in before the services are set up, and the content is mounted before
 * Open looks up its key in the assets. With no scene named, just the built-in content is mounted
 * and the start scene opens.
 */
#include "game/app/Launch.h"

#include "engine/content/ContentSystem.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/media/AudioSystem.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/rendering/RenderFeatures.h"
#include "protocol/Settings.h"

namespace game {
namespace {

void Open(World& world, const std::string& key)
{
    if (world.Assets().Data(key)->type != AssetData::kScene) {
        Instantiate(world.Assets().LoadTemplate(key));
        return;
    }
    // A template is instantiated at once, but a scene reports back through OnDone, so its load
    // error is logged there and does not reach Launch's caller.
    world.LoadScene(key)->OnDone.Add([](const SceneLoad& load) {
        if (!load.error.empty())
            Log::Error("{}", load.error);
    });
}

} // namespace

void Launch(const LaunchOptions& options)
{
    Settings settings = Settings::Current();
    if (!options.server.empty())
        settings.UseServer(options.server);
    Settings::Install(settings);

    World& world = World::Current();
    world.Get<Input>();
    AddRenderFeatures(world);
    if (!Application::Get().IsScripted())
        world.Get<AudioSystem>().OpenDevice();
    ContentSystem& content = world.Get<ContentSystem>();
    content.MountBuiltIn(options.contentFolder, Application::Get().CacheFolder() / "content");
    if (!options.scene.empty())
        content.MountEverything(options.contentFolder);
    Open(world, options.scene.empty() ? NavigationManager::kStartScene : options.scene);
}

} // namespace game
