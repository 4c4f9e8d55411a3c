/*
 * Starts the game from the command line. main reads the options, sets the log filter and turns
 * exceptions into exit codes; Play checks the profile's name, chooses its folders, opens the
 * window and runs the application.
 */
#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "game/app/Launch.h"

#include <CLI/CLI.hpp>

namespace game {
namespace {

/// The profile's folder under an XDG base folder, or under that base's usual place in the home folder.
std::filesystem::path ProfileFolder(const char* baseVariable, const char* usualBase, const std::string& profile)
{
    const char* base = std::getenv(baseVariable);
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With neither base set and HOME as /home/me, the default
    // profile's data goes to /home/me/.local/share/tumblewick/profiles/default; without HOME the
    // path starts at the current folder.
    const std::filesystem::path folder = base && *base ? base : std::filesystem::path(home ? home : ".") / usualBase;
    return folder / "tumblewick" / "profiles" / profile;
}

void Play(const std::string& profile, const std::string& server)
{
    // The name becomes a folder name, so dots and slashes are refused. The parameter is unsigned
    // because isalnum is undefined for negative values.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (profile.empty() || !std::ranges::all_of(profile, isPlain))
        throw std::runtime_error("a profile's name is made of letters, digits, - and _");
    World world;
    Application::Get().SetFolders(ProfileFolder("XDG_DATA_HOME", ".local/share", profile),
                                  ProfileFolder("XDG_CACHE_HOME", ".cache", profile));
    Display::Get().Open(Display::Surface::Window, kTitle);
    Launch({.server = server, .contentFolder = ProgramFolder() / "content"});
    Application::Get().Run();
}

} // namespace
} // namespace game

int main(int argc, char** argv)
{
    std::string profile = "default";
    std::string server;
    bool verbose = false;
    CLI::App app("Tumblewick, a fairground shooting gallery for four plush toys.");
    app.add_option("--profile", profile, "Play as another player on this machine");
    app.add_option("--server", server, "The backend's address");
    app.add_flag("--verbose", verbose, "Print more than warnings and errors");
    try {
        app.parse(argc, argv);
        // The lambda copies verbose, so it must be made after parsing has filled it in.
        engine::Log::Redirect([verbose](engine::Severity severity, std::string_view text) {
            if (verbose || severity != engine::Severity::Info)
                engine::Log::WriteToStandardError(severity, text);
        });
        game::Play(profile, server);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help is thrown as an exception that also derives from std::exception, so
        // this handler must come before the general one.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblewick: {}\n", error.what());
        return 2;
    }
}
