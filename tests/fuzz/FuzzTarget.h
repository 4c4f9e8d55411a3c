#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A reader of bytes that nobody vouches for. Defining one adds it to the program.
struct FuzzTarget {
    using Seeds = std::vector<std::string>;

    /// `seeds` gives sound inputs to start from. `read` catches the refusals that the reader documents, and no more.
    /// A reader that `keepsState` from one input to the next, such as a world that takes seconds to make, grows its
    /// heap as it should, so the search for a leak after each input is left out.
    FuzzTarget(std::string name, Seeds (*seeds)(), void (*read)(std::string_view bytes), bool keepsState = false);

    Seeds (*seeds)();
    void (*read)(std::string_view bytes);
    bool keepsState;
};

/// Ends the run as a finding unless it holds.
void Require(bool holds, std::string_view promise);

} // namespace fuzz
