#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A reader of bytes that nobody vouches for. Defining one adds it to the program.
struct FuzzTarget {
    using Seeds = std::vector<std::string>;

    /// `seeds` gives sound inputs to start from. `read` catches the refusals that the reader documents, and no more.
    FuzzTarget(std::string name, Seeds (*seeds)(), void (*read)(std::string_view bytes));

    Seeds (*seeds)();
    void (*read)(std::string_view bytes);
};

/// Ends the run as a finding unless it holds.
void Require(bool holds, std::string_view promise);

} // namespace fuzz
