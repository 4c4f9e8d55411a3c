#pragma once

#include <atomic>

namespace game {

/// Set by a program that watches the console for errors. `BF_Logger` then copies its errors there whatever the player
/// chose, even before there is a logger.
inline std::atomic<bool> gErrorsAreWatched = false;

} // namespace game
