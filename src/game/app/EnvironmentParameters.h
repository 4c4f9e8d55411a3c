#pragma once

#include "game/Prelude.h"

namespace game {

/// The game servers. Its names are stored in the preference "ServerOverride".
enum class EnvServerPointers { DEV = 0, TEST = 1, Quorvel = 2, Brennoc = 3, Pyrtle = 4, PROD = 6 };
BOOST_DESCRIBE_ENUM(EnvServerPointers, DEV, TEST, Quorvel, Brennoc, Pyrtle, PROD)

/// The addresses of each environment. All end in "/", and an unknown pointer means the development server.
class EnvironmentParameters {
public:
    static std::string GetAPIServerByPointer(EnvServerPointers pointer);
    static std::string GetWebServerByPointer(EnvServerPointers pointer);

    /// The build environment's name.
    static const std::string& perforceBranch();
    static bool IsProductionBuild() { return perforceBranch() == "Prod"; }
};

} // namespace game
