/*
 * Checks two reports that the drawing code leaves in the log: the shaders compiled before an
 * effect is shown, and the materials whose shader is unknown. Each test builds its scene, starts
 * the logger, makes the calls and reads the file once the logger has ended.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "game/app/BF_Logger.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/ui/rendering/ShaderUtility.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using LogLevel = BFM_Enums::LogLevel;

/// Apart from the logger's own tests, which also run under the thread checker in a program that draws nothing.
class EffectLog : public WorldTest {
protected:
    // Also runs after Finish, so a test that stops early leaves no logger behind for the next one.
    ~EffectLog() override { BF_Logger::Dispose(); }

    void StartLogging()
    {
        BF_Logger::InitializeLogging({LogLevel::APPTRACE, Application::Get().DataFolder() / "logs"}, mHost);
    }

    /// Ends the logger, and gives the lines of today's file.
    std::vector<std::string> Finish()
    {
        // Asked for while the logger still runs; the file is read only after Dispose, when the
        // lines have been written.
        const std::filesystem::path file = BF_Logger::LogFileName();
        BF_Logger::Dispose();
        std::vector<std::string> lines = Split(ReadFileOrThrow(file), '\n');
        // The file ends in a line break, after which Split gives one more, empty piece.
        lines.pop_back();
        return lines;
    }

private:
    Ref<Component> mHost = world.CreateObject("Host")->AddComponent<Component>();
};

TEST_F(EffectLog, AtDebugAFreshEffectReportsTheShadersCompiledBeforeIt)
{
    Display::Get().Resize(64, 64);
    Display::Get().Open(Display::Surface::Offscreen, "test");
    Spawn("{position: [0, 0, -5], Camera: {}}");
    Spawn("MeshRenderer: {mesh: {shape: Box}}");
    const Ref<SceneObject> puff = Spawn("{active: false}");
    StartLogging();
    // Draws the box, so that shaders have been compiled before the first effect is shown.
    Step();
    // Shown below the debug level, this must report nothing. The search further down finds the
    // first report, so one made here would come before the change of level and fail the
    // comparison.
    ShowEffect(puff.Get(), {}, kNoRotation, 1);
    BF_Logger::SetLoggingLevel(LogLevel::DEBUG);
    ShowEffect(puff.Get(), {}, kNoRotation, 1);
    const std::vector<std::string> lines = Finish();
    const auto debugging =
        std::ranges::find_if(lines, [](const std::string& line) { return line.ends_with("New Logging Level: DEBUG"); });
    const auto report =
        std::ranges::find_if(lines, [](const std::string& line) { return line.ends_with(" New Shaders "); });
    ASSERT_NE(report, lines.end());
    // Also fails if the change of level was not logged: `debugging` is then the end, which is not
    // less than `report`.
    EXPECT_LT(debugging, report);
}

TEST_F(EffectLog, AMaterialWithAShaderThatTheEngineLacksIsReportedOncePerObject)
{
    // A shading given by a number that names none, as content may write it.
    const Ref<SceneObject> course = Spawn(R"(
        children:
          Drum: {MeshRenderer: {material: {shading: 42}}}
          Drum#2: {MeshRenderer: {material: {shading: 42}}}
          Bell: {active: false, MeshRenderer: {material: {shading: 42}}}
          Flag: {MeshRenderer: {material: {shading: Unlit}}}
    )");
    StartLogging();
    ShaderUtility::FixShaders(course.Get(), false);
    ShaderUtility::FixShaders(course.Get());
    const std::vector<std::string> lines = Finish();
    // Three objects have shading 42, yet the list has two entries, one for Drum and one for Bell,
    // which is inactive and still examined.
    EXPECT_THAT(lines, ::testing::Contains(::testing::EndsWith(course->Name() + " FixShaders Warning List (2): ")));
    EXPECT_THAT(lines, ::testing::Contains("* Shader 42  for object Drum not found. Using RQ: 2000"));
    EXPECT_THAT(lines, ::testing::Contains("* Shader 42  for object Bell not found. Using RQ: 2000"));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::HasSubstr("Flag"))));
}

} // namespace
} // namespace game
