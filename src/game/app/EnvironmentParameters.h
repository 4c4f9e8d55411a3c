#pragma once

#include "game/Prelude.h"

namespace game {

/// The game servers. Its names are stored in the preference "ServerOverride".
enum class EnvServerPointers { DEV = 0, TEST = 1, Quorvel = 2, Brennoc = 3, Pyrtle = 4, PROD = 6 };
// The list form would expand the test library's macro TEST.
BOOST_DESCRIBE_ENUM_BEGIN(EnvServerPointers)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, DEV)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, TEST)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, Quorvel)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, Brennoc)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, Pyrtle)
BOOST_DESCRIBE_ENUM_ENTRY(EnvServerPointers, PROD)
BOOST_DESCRIBE_ENUM_END(EnvServerPointers)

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
