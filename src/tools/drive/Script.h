#pragma once

#include "tools/drive/Driver.h"

namespace tools {

/// Runs a script file up to its first error, which it follows with what was on screen. Returns the exit status.
int RunScript(Driver& driver, const std::filesystem::path& file);

/// The same for the lines of standard input, with the game running on between them. With `keepGoing`, an error is only
/// an answer, for a program at the other end that may expect one.
int RunConversation(Driver& driver, bool keepGoing);

} // namespace tools
