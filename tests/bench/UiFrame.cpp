#include "bench/Benchmark.h"
#include "engine/ui/UiDispatcher.h"
#include "support/WorldTest.h"

namespace tools {
namespace {

using namespace engine;

/// A screen of fifty labelled buttons.
struct ButtonScreen {
    ButtonScreen()
    {
        assets.Add("screen", "{Canvas: {}, GridLayout: {cellSize: [200, 70], spacing: 8}}");
        assets.Add("button", R"(
            Image: {radius: 24, border: 3, lip: 8, shadow: 5}
            Button: {}
            children: {Label: {Text: {text: Leaderboards, outline: 2, shadow: 2}}}
        )");
        world.Assets().SetSource(&assets);
        const Ref<SceneObject> screen = Instantiate(world.Assets().LoadTemplate("screen"));
        for (int i = 0; i < 50; ++i)
            Instantiate(world.Assets().LoadTemplate("button"), screen);
        world.Step();
    }

    InlineAssets assets;
    ManualClock clock;
    World world{&clock};
};

double IdleUiFrame()
{
    ButtonScreen screen;
    return MillisecondsEach(1000, [&] { screen.world.Step(); });
}

double UiHitTest()
{
    const ButtonScreen screen;
    return MillisecondsEach(100, [] { UiDispatcher::Current().HitTest({1, 1}); });
}

} // namespace

REGISTER_BENCHMARK("ui_idle_frame_ms", IdleUiFrame)
REGISTER_BENCHMARK("ui_hit_test_ms", UiHitTest)

} // namespace tools
