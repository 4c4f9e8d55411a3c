/*
 * Lets a script set the current renderer's quality by name, which FromValue turns into a
 * RenderQuality.
 */
#include "engine/render/RenderSystem.h"
#include "tools/drive/Command.h"

namespace tools {
namespace {

Value Quality(Driver&, Arguments& arguments)
{
    RenderSystem::Current().quality = FromValue<RenderQuality>(arguments.Word());
    return {};
}

const CommandSet kCommands{{"quality", "Low|High: sets the renderer's quality", &Quality}};

} // namespace
} // namespace tools
