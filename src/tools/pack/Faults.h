#pragma once

#include <set>
#include <string>

namespace tools {

/// What is wrong with the content: one line a fault, each starting with its file and line.
class Faults {
public:
    /// Takes each line of the message as a fault. Those that name no place are put down to `file`.
    void Add(std::string_view file, std::string_view message);

    bool Any() const { return !mLines.empty(); }
    const std::set<std::string>& Lines() const { return mLines; }

private:
    std::set<std::string> mLines;
};

} // namespace tools
