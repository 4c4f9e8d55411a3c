/*
 * Diagnostics for materials, which change nothing in the scene. FixShaders can log shader
 * differences and, for a given course, collects the materials whose shading has no known name into
 * a single warning. The delayed variant only waits some frames before making the same call.
 */
#include "game/ui/rendering/ShaderUtility.h"

#include "engine/render/Renderer.h"
#include "game/app/BF_Logger.h"
#include "game/app/StaticFunctions.h"

namespace game {
namespace {

void WarnOfUnknownShaders(SceneObject& course)
{
    std::vector<std::string> lines;
    for (const Renderer* renderer : course.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const Material& material = renderer->UsedMaterial();
        // Content may give a shading by its number, and a number that the engine has no shader for has no name.
        const std::string shader = NameOf(material.shading);
        // The name is looked up backwards: a shading number without a name finds no enum value and
        // so gets reported.
        if (EnumNamed<Shading>(shader))
            continue;
        const std::string line = fmt::format("* Shader {}  for object {} not found. Using RQ: {}", shader,
                                             renderer->Name(), material.Queue());
        // Objects with the same name, shader and queue give identical lines, which are listed
        // once.
        if (std::ranges::count(lines, line) == 0)
            lines.push_back(line);
    }
    if (!lines.empty()) {
        BF_Logger::LogWarning("{0}\n{0} FixShaders Warning List ({1}): \n{2}", course.Name(), lines.size(),
                              fmt::join(lines, "\n"));
    }
}

} // namespace

void ShaderUtility::FixShaders(SceneObject* course, bool editorOnlyFix)
{
    if (const auto logger = BF_Logger::Instance(); logger && logger->LoggingLevel() >= BFM_Enums::LogLevel::DEBUG)
        StaticFunctions::OutputShaderDifferences();
    if (course && !editorOnlyFix)
        Guarded("Massive fix shader problem", [course] { WarnOfUnknownShaders(*course); });
}

Sequence ShaderUtility::FixShaderAfterDelay(Ref<SceneObject> course, bool editorOnlyFix, int aEditorFrameDelay)
{
    // A delay of 0 or less skips the loop, so the check runs without waiting for a frame.
    for (int frame = 0; frame < aEditorFrameDelay; ++frame)
        co_await NextFrame();
    FixShaders(course, editorOnlyFix);
}

} // namespace game
