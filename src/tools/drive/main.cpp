/*
 * Turns the command line into one run of the game that is steered by text commands. The options
 * are parsed first, and Run then applies them in order: folders, display, speed, launch, and at
 * last the commands from the script or standard input. A refused option is thrown as an exception,
 * which ends as a message on standard error and exit status 2.
 */
#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "game/app/Launch.h"
#include "game/app/logging/ErrorWatch.h"
#include "tools/drive/Command.h"
#include "tools/drive/Script.h"

#include <CLI/CLI.hpp>

// Where --scene looks; the testbed has content of its own.
#ifndef SCENE_CONTENT_FOLDER
#define SCENE_CONTENT_FOLDER "content"
#endif

namespace tools {
namespace {

struct Options {
    std::filesystem::path data;
    std::filesystem::path script;
    std::string server;
    std::string size = "1280x720";
    std::string speed = "1";
    std::string scene;
    bool headless = false;
    bool keepGoing = false;
};

void OpenDisplay(const Options& options)
{
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c must stay unread: "1280x720" fills two fields and passes, "1280x720p" fills
    // three and "1280x" one, so both are refused. Five characters a number keep the values within
    // an int.
    if (std::sscanf(options.size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2)
        throw std::runtime_error("--size must look like 1280x720");
    Driver::Resize(width, height);
    if (!options.headless)
        Display::Get().Open(Display::IsAvailable() ? Display::Surface::Window : Display::Surface::Offscreen,
                            game::kTitle);
}

int Run(const Options& options)
{
    Driver driver;
    game::gErrorsAreWatched = true;
    Application::Get().SetFolders(options.data, options.data / "cache");
    OpenDisplay(options);
    // The option goes through the same command that a script can give, so both accept the same
    // values. Any answer but "ok" counts as a refusal, before the game is launched.
    if (RunCommand(driver, "speed " + options.speed) != "ok")
        throw std::runtime_error("--speed must be a number above 0, or max");
    game::Launch({.server = options.server,
                  .contentFolder = ProgramFolder() / (options.scene.empty() ? "content" : SCENE_CONTENT_FOLDER),
                  .scene = options.scene});
    // keepGoing reaches only the conversation on standard input; a script file runs without it.
    const int status =
        options.script.empty() ? RunConversation(driver, options.keepGoing) : RunScript(driver, options.script);
    Application::Get().Quit();
    return status;
}

} // namespace
} // namespace tools

int main(int argc, char** argv)
{
    tools::Options options;
    CLI::App app("Plays Tumblewick from a script: one command a line, each answered with one line.");
    app.add_option("--data", options.data, "The player's folder")->required();
    app.add_option("--server", options.server, "The backend's address");
    app.add_flag("--headless", options.headless, "Draw nothing");
    app.add_option("--size", options.size, "The window's size, as WxH");
    app.add_option("--speed", options.speed, "A multiple of real time, or max");
    app.add_option("--scene", options.scene, "Open this scene or template in place of the game's start");
    app.add_flag("--keep-going", options.keepGoing, "Read on after an error, on standard input");
    app.add_option("script", options.script, "The commands; standard input when left out");
    app.footer(tools::DescribeCommands());
    try {
        app.parse(argc, argv);
        return tools::Run(options);
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It must be caught before std::exception,
        // its base, or help would end as an error with status 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblewick-drive: {}\n", error.what());
        return 2;
    }
}
