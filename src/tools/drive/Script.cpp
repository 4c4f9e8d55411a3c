/*
 * Feeds command lines to the driver, from a file or from standard input, and prints one answer for
 * each. Both loops skip blank lines and comments, stop when the application is quitting, and turn
 * a failed command into a failing exit status together with a dump of the screen. The file is read
 * whole before its first command, whereas standard input is polled between idle frames so that the
 * game keeps moving.
 */
#include "tools/drive/Script.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "tools/drive/Command.h"

#include <cstdio>
#include <sstream>

#include <poll.h>
#include <unistd.h>

namespace tools {
namespace {

// Skipped lines get no answer, not even an empty one, so a program that pairs answers with lines
// must not count them.
bool IsCommand(std::string_view line)
{
    const std::string words(Trim(line));
    return !words.empty() && !words.starts_with('#');
}

/// Prints the answer and says whether it was a success.
bool Answer(Driver& driver, std::string_view line)
{
    const std::string answer = RunCommand(driver, line);
    fmt::print("{}\n", answer);
    // Output to a pipe is buffered, and a program waiting for this answer before it sends more
    // would wait forever.
    std::fflush(stdout);
    return !answer.starts_with("error: ");
}

int FailWithScreen(Driver& driver)
{
    // Goes to the error stream, so that standard output holds answers only.
    fmt::print(stderr, "on screen: {}\n", RunCommand(driver, "dump"));
    return EXIT_FAILURE;
}

/// Standard input, read without holding up the game.
class LineInput {
public:
    std::optional<std::string> NextLine(Driver& driver)
    {
        while (mUnread.find('\n') == std::string::npos && !mEnded && !Application::Get().IsQuitting()) {
            if (!ReadMore())
                driver.RunIdleFrame();
        }
        if (mUnread.empty() || Application::Get().IsQuitting())
            return std::nullopt;
        // A last line without a newline is still returned: the search finds nothing, and the
        // minimum falls back to the whole remainder. With "wait 1\nquit", the first call takes 6
        // characters and erases 7, and the next takes "quit" once input has ended.
        const std::size_t end = std::min(mUnread.find('\n'), mUnread.size());
        std::string line = mUnread.substr(0, end);
        mUnread.erase(0, end + 1);
        return line;
    }

private:
    bool ReadMore()
    {
        // A short wait, so that a script that answers at once is not made to sit through a frame.
        constexpr int kWaitMilliseconds = 2;
        pollfd input{STDIN_FILENO, POLLIN};
        if (poll(&input, 1, kWaitMilliseconds) <= 0)
            return false;
        char chunk[4096];
        const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
        // End of input gives 0 and a failed read gives -1; both end the input, and the maximum
        // below keeps -1 from becoming a huge length.
        mEnded = size <= 0;
        mUnread.append(chunk, std::max<ssize_t>(size, 0));
        return true;
    }

    std::string mUnread;
    bool mEnded = false;
};

} // namespace

int RunScript(Driver& driver, const std::filesystem::path& file)
{
    const std::optional<std::string> script = ReadFile(file);
    if (!script)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::istringstream lines(*script);
    // Quitting is checked before each read, so lines after a `quit` are not run and the script
    // still counts as a success.
    for (std::string line; !Application::Get().IsQuitting() && std::getline(lines, line);) {
        if (IsCommand(line) && !Answer(driver, line))
            return FailWithScreen(driver);
    }
    return EXIT_SUCCESS;
}

int RunConversation(Driver& driver, bool keepGoing)
{
    LineInput input;
    while (const std::optional<std::string> line = input.NextLine(driver)) {
        if (IsCommand(*line) && !Answer(driver, *line) && !keepGoing)
            return FailWithScreen(driver);
    }
    return EXIT_SUCCESS;
}

} // namespace tools
