#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace backend {

/// Serves until interrupted, or carries out one of the operator's commands. Returns the exit status.
int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

} // namespace backend
