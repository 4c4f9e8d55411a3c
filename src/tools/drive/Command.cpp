/*
 * Turns a script line into a call and its outcome into text. CommandSet objects fill a shared
 * table; RunCommand looks up the line's first word there and passes on the remaining arguments,
 * which the command takes from the front. Exceptions thrown on the way become an "error: " answer.
 */
#include "tools/drive/Command.h"

#include "engine/core/Strings.h"

namespace tools {
namespace {

std::map<std::string_view, Command>& Commands()
{
    // Built on first use, so CommandSets in other source files can register in whatever order they
    // are initialised.
    static std::map<std::string_view, Command> commands;
    return commands;
}

} // namespace

Arguments::Arguments(std::string_view text) : mText(Trim(text)) {}

std::string Arguments::Word()
{
    if (IsEmpty())
        throw std::runtime_error("an argument is missing");
    // For `"a b" c` the search for a blank starts at the closing quote, index 4, and the word is
    // `"a b"`. With no closing quote both searches fail, and the word is the whole rest.
    const std::size_t closingQuote = mText.starts_with('"') ? mText.find('"', 1) : 0;
    const std::size_t end = std::min(mText.find(' ', closingQuote), mText.size());
    std::string word = mText.substr(0, end);
    mText = std::string(Trim(mText.substr(end)));
    return word;
}

double Arguments::Number()
{
    return Value::Scalar(Word()).AsReal();
}

std::string Arguments::Rest()
{
    if (IsEmpty())
        throw std::runtime_error("an argument is missing");
    return std::exchange(mText, {});
}

CommandSet::CommandSet(std::initializer_list<Command> commands)
{
    // The key is a view of the name's characters, so these must outlive the table. For a duplicate
    // name, the first command stays.
    for (const Command& command : commands)
        Commands().emplace(command.name, command);
}

std::string RunCommand(Driver& driver, std::string_view line)
{
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end())
            throw std::runtime_error(fmt::format("unknown command '{}'", name));
        const Value answer = command->second.run(driver, arguments);
        return answer.IsNull() ? "ok" : answer.Json();
    } catch (const std::exception& error) {
        std::string message = error.what();
        // Keeps the error answer on a single line.
        std::ranges::replace(message, '\n', ' ');
        return "error: " + message;
    }
}

std::string DescribeCommands()
{
    std::string text = "Commands (a TARGET is an object's name or path, @Key or \"text\"; X and Y run from 0 to 1,\n"
                       "from the top left):\n";
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {} {}\n", name, command.help);
    return text;
}

} // namespace tools
