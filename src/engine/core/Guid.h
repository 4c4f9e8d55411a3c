#pragma once

#include <string>

namespace engine {

/// A random identifier, as "3f2a9c1e-7b4d-4e8a-9c55-0d6f1a2b3c4d". Not for secrets.
std::string NewGuid();

} // namespace engine
