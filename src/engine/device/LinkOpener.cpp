/*
 * Checks an address, starts `xdg-open` on it as a separate process and remembers it in `mOpened`.
 * Process ids stay in `mBrowsers` until they are reaped, at the next start or on destruction.
 */
#include "engine/device/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/scene/World.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

LinkOpener::~LinkOpener()
{
    ReapBrowsers();
}

LinkOpener& LinkOpener::Get()
{
    return World::Current().Get<LinkOpener>();
}

bool LinkOpener::IsAllowed(std::string_view address)
{
    return MatchesPattern(address, R"((https?://|mailto:)[^\x00-\x1f\x7f]+)", LetterCase::Ignored);
}

bool LinkOpener::Open(const std::string& address)
{
    if (!IsAllowed(address)) {
        Log::Warning("A link was not opened, since it is no web or mail address");
        return false;
    }
    // A script gets the same result and list without a process. Only the browser sees spaces as
    // "%20"; `mOpened` keeps the address as given.
    if (!mWorld.Get<Application>().IsScripted() && !StartBrowser(ReplaceAll(address, " ", "%20")))
        return false;
    mOpened.push_back(address);
    return true;
}

bool LinkOpener::StartBrowser(std::string address)
{
    ReapBrowsers();
    std::string program = "xdg-open";
    // The address is one argument of its own, not part of a shell command line. The list must end
    // in null.
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // The browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t browser = 0;
    const int error = posix_spawnp(&browser, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);

    if (error != 0)
        Log::Warning("Cannot start {}: {}", program, std::strerror(error));
    else
        mBrowsers.push_back(browser);
    return error == 0;
}

void LinkOpener::ReapBrowsers()
{
    // `waitpid` gives 0 while the process still runs, and only then is the id kept. `WNOHANG`
    // means that the game never waits for a browser.
    std::erase_if(mBrowsers, [](pid_t browser) { return waitpid(browser, nullptr, WNOHANG) != 0; });
}

} // namespace engine
