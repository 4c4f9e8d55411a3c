/*
 * Splits a message into faults, one for each line that is not blank, and keeps them sorted and
 * without repeats in a set.
 */
#include "tools/pack/Faults.h"

#include "engine/core/Strings.h"

namespace tools {

void Faults::Add(std::string_view file, std::string_view message)
{
    for (const std::string& line : engine::Split(message, '\n')) {
        if (engine::IsBlank(line))
            continue;
        const bool namesPlace = line.starts_with(file) || engine::MatchesPattern(line, R"(\S+\.\w+:\d+: .*)");
        mLines.insert(namesPlace ? line : fmt::format("{}: {}", file, line));
    }
}

} // namespace tools
