#pragma once

#include "game/Prelude.h"

namespace game {

inline constexpr const char* kTitle = "Tumblewick";

struct LaunchOptions {
    /// Replaces the servers' root address when not empty.
    std::string server;
    /// Where the packer put the built-in bundle.
    std::filesystem::path contentFolder;
    /// A scene or template to open in place of the start scene, with all content at hand without a download.
    std::string scene;
};

/// Starts the game in the current world, whose folders are set and whose display is open if it is to be seen. Throws
/// when the settings or the built-in content cannot be read.
void Launch(const LaunchOptions& options);

} // namespace game
