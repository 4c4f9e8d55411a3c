#include "bench/Benchmark.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Files.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace tools {
namespace {

using namespace engine;

/// A whole frame of the testbed's fairground stage at 1280 by 720, until its last pixel is done.
double StageFrame(RenderQuality quality, float blur)
{
    World world;
    Display::Get().Open(Display::Surface::Offscreen, "bench");
    world.Get<ContentSystem>().MountEverything(ProgramFolder() / "testbed-content");
    Instantiate(world.Assets().Build("RenderShow"));
    world.Get<RenderSystem>().quality = quality;
    Camera::Main()->mBlur = blur;
    return MillisecondsEach(2, [&world] {
        world.Step();
        glFinish();
    });
}

double LowFrame()
{
    return StageFrame(RenderQuality::Low, 0);
}
REGISTER_BENCHMARK("stage_frame_low_ms", LowFrame)

double HighFrame()
{
    return StageFrame(RenderQuality::High, 0);
}
REGISTER_BENCHMARK("stage_frame_high_ms", HighFrame)

double BlurredFrame()
{
    return StageFrame(RenderQuality::Low, 1);
}
REGISTER_BENCHMARK("stage_frame_blurred_ms", BlurredFrame)

} // namespace
} // namespace tools
