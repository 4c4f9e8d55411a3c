#pragma once

#include "tools/drive/Driver.h"

namespace tools {

/// The rest of a command's line. Every operation throws when the word it wants is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return mText.empty(); }
    /// Up to the next blank; a text in double quotes is one word and keeps its quotes.
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    std::string Rest();

private:
    std::string mText;
};

/// Something a script can say. It answers with a value, or with null for "ok", and fails by throwing.
struct Command {
    std::string_view name;
    /// Its arguments and what it does, for --help.
    std::string_view help;
    Value (*run)(Driver&, Arguments&);
};

/// Adds commands as the program starts: `const CommandSet kCommands{{"wait", "SECONDS", &Wait}};`.
struct CommandSet {
    CommandSet(std::initializer_list<Command> commands);
};

/// Runs one line and returns its answer: "ok", JSON, or "error: ...".
std::string RunCommand(Driver& driver, std::string_view line);
std::string DescribeCommands();

} // namespace tools
